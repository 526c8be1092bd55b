#include <gtest/gtest.h>

#include <string>

#include "box_printing.h"
#include "base/geometry.h"
#include "output/output_name.h"
#include "base/texts.h"
#include "base/wide_text.h"

namespace {

std::string printable(const wchar_t* text) { return testing::PrintToString(std::wstring(text)); }

TEST(RegionCaptureOutputName, DevicesOddNamesAndUnknownExtensionsAreRefused) {
    const struct {
        const wchar_t* path;
        NameVerdict verdict;
    } cases[] = {
        {L"shot.png", NameVerdict::Fine},
        {L"C:\\pictures\\shot.JPG", NameVerdict::Fine},
        {L"\\\\?\\C:\\pictures\\shot.jpeg", NameVerdict::Fine},
        {L"\\\\server\\share\\截图 1.bmp", NameVerdict::Fine},
        {L"console.png", NameVerdict::Fine},
        {L"COM10.png", NameVerdict::Fine},
        {L"nullish.png", NameVerdict::Fine},
        {L"NUL", NameVerdict::Device},
        {L"nul.png", NameVerdict::Device},
        {L"CON", NameVerdict::Device},
        {L"C:\\x\\com1", NameVerdict::Device},
        {L"LPT1.png", NameVerdict::Device},
        {L"aux .png", NameVerdict::Device},
        {L"prn.tar.png", NameVerdict::Device},
        {L"CONOUT$", NameVerdict::Device},
        {L"COM\u00B9.png", NameVerdict::Device},
        {L"\\\\.\\COM1", NameVerdict::Device},
        {L"\\\\.\\C:\\shot.png", NameVerdict::Device},
        {L"x.gif", NameVerdict::UnknownExtension},
        {L"x.txt", NameVerdict::UnknownExtension},
        {L"noextension", NameVerdict::UnknownExtension},
        {L"shot.png.", NameVerdict::UnknownExtension},
        {L"C:\\folder.png\\", NameVerdict::Invalid},
        {L"shot.png:hidden", NameVerdict::Invalid},
        {L"ab:c.png", NameVerdict::Invalid},
        {L"D:shot.png", NameVerdict::Fine},
        {L"what?.png", NameVerdict::Invalid},
        {L"*.png", NameVerdict::Invalid},
        {L"tab\there.png", NameVerdict::Invalid},
    };
    for (const auto& c : cases) EXPECT_EQ(checkOutputName(c.path), c.verdict) << printable(c.path);
}

TEST(RegionCaptureOutputName, FullPathsTakeTheExtendedLengthForm) {
    const struct {
        const wchar_t* full;
        const wchar_t* extended;
    } cases[] = {
        {L"C:\\pictures\\shot.png", L"\\\\?\\C:\\pictures\\shot.png"},
        {L"\\\\server\\share\\shot.png", L"\\\\?\\UNC\\server\\share\\shot.png"},
        {L"\\\\?\\D:\\already.png", L"\\\\?\\D:\\already.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(extendedLengthPath(c.full).text()), c.extended) << printable(c.full);
    // No length is cut: a path far beyond MAX_PATH comes back whole.
    std::wstring longPath = L"C:";
    while (longPath.size() < 1000) longPath += L"\\文件夹名称";
    longPath += L"\\shot.png";
    EXPECT_EQ(std::wstring(extendedLengthPath(longPath.c_str()).text()), L"\\\\?\\" + longPath);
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

TEST(RegionCaptureRegion, ARegionIsWhollyPartlyOrNotOnTheScreen) {
    const Box screen{-1280, 0, 1920, 1080};
    const struct {
        Box region;
        RegionFit fit;
    } cases[] = {
        {{0, 0, 1920, 1080}, RegionFit::Inside},
        {{-1280, 0, -1270, 10}, RegionFit::Inside},
        {{1900, 1000, 1921, 1010}, RegionFit::PartlyOutside},
        {{-1290, 5, -1270, 10}, RegionFit::PartlyOutside},
        {{1920, 0, 2000, 100}, RegionFit::Outside},
        {{0, -100, 50, 0}, RegionFit::Outside},
    };
    for (const auto& c : cases) EXPECT_EQ(regionFit(c.region, screen), c.fit) << c.region;
}

}  // namespace
