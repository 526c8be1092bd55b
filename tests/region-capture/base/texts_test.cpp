#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "base/texts.h"
#include "box_printing.h"
#include "base/wide_text.h"

// Texts is a struct of texts only, so it reads as one list per language, in
// the same order; a text put in another's place is a swap these catch.

namespace {

std::vector<std::wstring> allTexts(const Texts& texts) {
    static_assert(sizeof(Texts) % sizeof(const wchar_t*) == 0, "texts only");
    const auto* items = reinterpret_cast<const wchar_t* const*>(&texts);
    std::vector<std::wstring> list;
    for (size_t i = 0; i < sizeof(Texts) / sizeof(const wchar_t*); ++i) list.push_back(items[i] ? items[i] : L"");
    return list;
}

const Texts& english() { return textsFor(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)); }
const Texts& chinese() { return textsFor(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)); }

std::multiset<std::wstring> placeholders(const std::wstring& text) {
    std::multiset<std::wstring> found;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'%') continue;
        if (text[i + 1] == L'%') ++i;
        else if (iswdigit(text[i + 1])) found.insert(text.substr(i, 2));
    }
    return found;
}

bool isLatin(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Words in Latin letters: option names, keys, extensions, format names.
std::set<std::wstring> latinWords(const std::wstring& text) {
    std::set<std::wstring> words;
    for (size_t i = 0; i < text.size();) {
        if (!isLatin(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && (isLatin(text[end]) || iswdigit(text[end]))) ++end;
        words.insert(text.substr(i, end - i));
        i = end;
    }
    return words;
}

TEST(RegionCaptureTexts, EveryTextHasTheSamePlaceholdersLineBreaksAndLatinWordsInBothLanguages) {
    const std::vector<std::wstring> en = allTexts(english()), zh = allTexts(chinese());
    ASSERT_EQ(en.size(), zh.size());
    for (size_t i = 0; i < en.size(); ++i) {
        EXPECT_FALSE(en[i].empty() || zh[i].empty()) << "text " << i;
        EXPECT_EQ(placeholders(en[i]), placeholders(zh[i])) << printable(en[i].c_str());
        EXPECT_EQ(std::count(en[i].begin(), en[i].end(), L'\n'), std::count(zh[i].begin(), zh[i].end(), L'\n'))
            << printable(en[i].c_str());
        const std::set<std::wstring> english = latinWords(en[i]);
        for (const std::wstring& word : latinWords(zh[i]))
            EXPECT_TRUE(english.count(word)) << printable(word.c_str()) << " is not in " << printable(en[i].c_str());
    }
}

// An English word (or the start of one, with *) and its Chinese: a text
// says one exactly when its translation says the other.
const struct {
    const wchar_t* english;
    const wchar_t* chinese;
} GLOSSARY[] = {
    {L"clipboard", L"剪贴板"}, {L"screen", L"屏幕"}, {L"window", L"窗口"}, {L"memory", L"内存"},
    {L"device", L"设备"}, {L"sav*", L"保存"}, {L"pin*", L"钉"}, {L"exists", L"已存在"}, {L"twice", L"重复"},
    {L"error", L"错误"}, {L"encod*", L"编码"}, {L"command line", L"命令行"}, {L"another copy", L"另一个实例"},
    {L"nothing was taken", L"未截取"}, {L"undo", L"撤销"}, {L"redo", L"重做"}, {L"colour", L"颜色"},
    {L"refused", L"拒绝"}, {L"red", L"红"}, {L"yellow", L"黄"}, {L"green", L"绿"}, {L"blue", L"蓝"},
    {L"black", L"黑"}, {L"white", L"白"}, {L"rectangle", L"矩形"}, {L"mosaic", L"马赛克"},
    {L"region capture", L"区域截图"},
};

bool saysWord(std::wstring text, std::wstring word) {
    const bool prefix = word.back() == L'*';
    if (prefix) word.pop_back();
    for (wchar_t& c : text) c = towlower(c);
    for (size_t at = text.find(word); at != std::wstring::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if (at > 0 && isLatin(text[at - 1])) continue;
        if (!prefix && end < text.size() && isLatin(text[end])) continue;
        return true;
    }
    return false;
}

TEST(RegionCaptureTexts, EachChineseTextSaysWhatItsEnglishSays) {
    const std::vector<std::wstring> en = allTexts(english()), zh = allTexts(chinese());
    for (size_t i = 0; i < en.size(); ++i)
        for (const auto& entry : GLOSSARY)
            EXPECT_EQ(saysWord(en[i], entry.english), zh[i].find(entry.chinese) != std::wstring::npos)
                << printable(entry.english) << " / " << printable(entry.chinese) << " in "
                << printable(en[i].c_str());
}

TEST(RegionCaptureTexts, PatternsTakeTheirValuesAndNumbersTheirDigits) {
    EXPECT_EQ(std::wstring(formatText(L"Could not save %1:\n%2 (100%%)", {L"C:\\a.png", L"disk full"}).text()),
              L"Could not save C:\\a.png:\ndisk full (100%)");
    EXPECT_EQ(std::wstring(formatText(L"%2 before %1, %3 stays", {L"one", L"two"}).text()), L"two before one, %3 stays");
    // Far beyond wsprintfW's 1024 characters.
    const std::wstring path(5000, L'路');
    EXPECT_EQ(std::wstring(formatText(L"[%1]", {path.c_str()}).text()), L"[" + path + L"]");
    EXPECT_EQ(std::wstring(numberText(-2147483647LL - 1).text()), L"-2147483648");
    EXPECT_EQ(std::wstring(numberText(112).text()), L"112");
}

TEST(RegionCaptureTexts, ChineseForAChineseUiEnglishOtherwise) {
    EXPECT_EQ(&textsFor(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)), &textsFor(0x0804));
    EXPECT_EQ(std::wstring(textsFor(0x0804).title), L"区域截图");
    EXPECT_EQ(std::wstring(textsFor(0x0409).title), L"Region capture");
    EXPECT_EQ(std::wstring(textsFor(0x0407).title), L"Region capture");
    // Both languages list every option and every exit code.
    for (LANGID language : {LANGID(0x0804), LANGID(0x0409)}) {
        const std::wstring usage = textsFor(language).usage;
        for (const wchar_t* option : {L"--out", L"--region", L"--delay", L"--quality", L"--help"})
            EXPECT_NE(usage.find(option), std::wstring::npos) << printable(option);
        for (const wchar_t* code : {L"  0  ", L"  1  ", L"  2  ", L"  3  ", L"  4  ", L"  5  ", L"  6  ", L"  7  "})
            EXPECT_NE(usage.find(code), std::wstring::npos) << printable(code);
    }
}

// The texts that hold a list, each item ended by \0 and the list by one more.
std::vector<std::wstring> listItems(const wchar_t* list) {
    std::vector<std::wstring> items;
    for (const wchar_t* at = list; *at; at += wcslen(at) + 1) items.push_back(at);
    return items;
}

TEST(RegionCaptureTexts, ListsKeepEveryItemInBothLanguages) {
    for (LANGID language : {LANGID(0x0804), LANGID(0x0409)}) {
        const Texts& texts = textsFor(language);
        const std::vector<std::wstring> filter = listItems(texts.saveFilter), menu = listItems(texts.pinMenu);
        ASSERT_EQ(filter.size(), 6u) << language;
        EXPECT_EQ(filter[1], L"*.png");
        EXPECT_EQ(filter[3], L"*.jpg;*.jpeg");
        EXPECT_EQ(filter[5], L"*.bmp");
        EXPECT_EQ(menu.size(), 5u) << language;
    }
}

}  // namespace
