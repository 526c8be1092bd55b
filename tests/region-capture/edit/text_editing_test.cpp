#include <gtest/gtest.h>

#include <string>

#include "edit/text_editing.h"

// Typing in a text, by tables: what is typed and pressed, and the text and
// caret it leaves.

namespace {

#define LEFT L"\x01"
#define RIGHT L"\x02"
#define HOME L"\x03"
#define END L"\x04"
#define UP L"\x05"
#define DOWN L"\x06"
#define BACK L"\x08"
#define DEL L"\x7F"
#define UNDO L"\x1A"
#define REDO L"\x19"
#define PAIR L"\xD83D\xDE00"

struct TypingCase {
    const char* name;
    const wchar_t* input;
    const wchar_t* text;
    int caret;
};

class RegionCaptureTextEditingTable : public ::testing::TestWithParam<TypingCase> {};

TEST_P(RegionCaptureTextEditingTable, LeavesTheTextAndTheCaret) {
    const TypingCase& c = GetParam();
    AnnotationList list;
    Annotation text = {};
    text.tool = Tool::Text;
    ASSERT_TRUE(list.open(text));
    TextEditing editing(list);
    editing.start();
    for (const wchar_t* key = c.input; *key; ++key) {
        switch (*key) {
        case 0x01: editing.moveCaret(CaretMove::Left); break;
        case 0x02: editing.moveCaret(CaretMove::Right); break;
        case 0x03: editing.moveCaret(CaretMove::Home); break;
        case 0x04: editing.moveCaret(CaretMove::End); break;
        case 0x05: editing.moveCaret(CaretMove::Up); break;
        case 0x06: editing.moveCaret(CaretMove::Down); break;
        case 0x08: editing.eraseBefore(); break;
        case 0x7F: editing.eraseAfter(); break;
        case 0x1A: editing.undo(); break;
        case 0x19: editing.redo(); break;
        default: ASSERT_TRUE(editing.insert(*key));
        }
    }
    const std::wstring typed(list.chars(list.opened()), list.opened().charCount);
    EXPECT_EQ(typed, std::wstring(c.text));
    EXPECT_EQ(editing.caret(), c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RegionCaptureTextEditingTable,
    ::testing::Values(TypingCase{"TypesAtTheCaret", L"abc" LEFT LEFT L"x", L"axbc", 2},
                      TypingCase{"HomeAndEndKeepToTheLine", L"ab\ncd" HOME L"x" END L"y", L"ab\nxcdy", 7},
                      TypingCase{"UpKeepsTheColumn", L"abcd\nef" UP L"x", L"abxcd\nef", 3},
                      TypingCase{"DownStopsAtAShorterLinesEnd", L"abcd\nef" HOME UP END DOWN L"x", L"abcd\nefx", 8},
                      TypingCase{"UpOnTheFirstLineStays", L"ab" UP, L"ab", 2},
                      TypingCase{"BackspaceTakesAWholePair", L"a" PAIR BACK, L"a", 1},
                      TypingCase{"LeftStepsOverAWholePair", L"a" PAIR LEFT L"x", L"ax" PAIR, 2},
                      TypingCase{"DeleteTakesTheCharacterAfter", L"abc" HOME DEL, L"bc", 0},
                      TypingCase{"UndoTakesBackTheLastCharacter", L"abc" UNDO, L"ab", 2},
                      TypingCase{"RedoGivesItBack", L"abc" UNDO UNDO REDO, L"ab", 2},
                      TypingCase{"UndoGivesBackWhatBackspaceTook", L"abc" LEFT BACK UNDO, L"abc", 2},
                      TypingCase{"APairIsOneStep", L"a" PAIR UNDO, L"a", 1},
                      TypingCase{"AnEditAfterUndoForgetsTheRedo", L"ab" UNDO L"c" REDO, L"ac", 2},
                      TypingCase{"UndoStopsAtTheStart", L"a" UNDO UNDO UNDO, L"", 0}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

}  // namespace
