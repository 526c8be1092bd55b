#include "capture_fixture.h"

#include "case_name.h"

#include <cstdio>

#include "marking.h"
#include "quick_palette_driver.h"
#include "win32/gdi.h"

#include "edit/annotation_painting.h"

// No stray key or click loses the marks: the real tool driven with
// SendInput, the copied picture read back from the clipboard.

namespace {

using namespace marking;

class RegionCaptureKeepsWork : public RegionCaptureFixture {
protected:
    // Copies with Enter and reads back what the tool put on the clipboard.
    Image copy() {
        pressKey(VK_RETURN);
        EXPECT_EQ(session_->waitForExit(), 0u) << "the tool did not copy and end";
        return clipboardDib();
    }
    Image markedPattern() {
        Image expected = pattern_.picture(SELECTION);
        paintRectangle(expected, POINT{270, 220}, POINT{349, 299});
        return expected;
    }
    void startAndMark() {
        ASSERT_NO_FATAL_FAILURE(startTool(regionArgument(SELECTION)));
        pressKey('R');
        dragMouse(POINT{270, 220}, POINT{349, 299});
    }
    // A new selection dragged over part of the old one.
    static constexpr RECT AGAIN = {260, 210, 420, 340};
    void selectAgain() { dragMouse(POINT{AGAIN.left, AGAIN.top}, POINT{AGAIN.right - 1, AGAIN.bottom - 1}); }
};

TEST_F(RegionCaptureKeepsWork, CWithASelectionNeitherEndsTheToolNorCopiesAColour) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    moveMouseTo(POINT{333, 277});
    pressKey('C');
    // It opens the quick palette, which Esc closes with nothing changed.
    ASSERT_TRUE(waitUntil([] { return quick_palette::openMenu() != nullptr; })) << "no quick palette";
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(quick_palette::waitUntilClosed());
    EXPECT_TRUE(samePixels(copy(), markedPattern()));
}

TEST_F(RegionCaptureKeepsWork, CWhileChoosingCopiesTheColourTheMagnifierShows) {
    ASSERT_NO_FATAL_FAILURE(startTool());
    moveMouseTo(POINT{333, 277});
    pressKey('C');
    ASSERT_EQ(session_->waitForExit(), 0u);
    char expected[8];
    sprintf(expected, "#%06X", pattern_.colourAt(333, 277));
    EXPECT_EQ(clipboardText(), expected);
}

TEST_F(RegionCaptureKeepsWork, ARightClickWithAToolPutsTheToolDownAndKeepsTheSelectionAndMarks) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    rightClickAt(POINT{300, 330});
    // Without a tool a drag inside moves the selection, marks and all stay on the picture.
    dragMouse(POINT{300, 330}, POINT{310, 335});
    Image expected = pattern_.picture(RECT{260, 205, 460, 355});
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299}, START_WIDTH, POINT{260, 205});
    EXPECT_TRUE(samePixels(copy(), expected));
}

// The second right-click drops the selection, marks and all, without ending:
// a drag from inside the old box draws a new one instead of moving it.
TEST_F(RegionCaptureKeepsWork, TheSecondRightClickDropsTheSelectionAndItsMarks) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    rightClickAt(POINT{300, 330});
    rightClickAt(POINT{300, 330});
    selectAgain();
    EXPECT_TRUE(samePixels(copy(), pattern_.picture(AGAIN)));
}

TEST_F(RegionCaptureKeepsWork, ANewSelectionAfterEscEscStartsWithoutTheOldMarks) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    selectAgain();
    EXPECT_TRUE(samePixels(copy(), pattern_.picture(AGAIN)));
}

// Ctrl+Y after the selection was dropped brings it back with its marks, and
// Enter copies that: on the dimmed screen with nothing chosen, and over a new
// selection that has no marks of its own yet, whose picture never gets the
// old marks.
TEST_F(RegionCaptureKeepsWork, RedoAfterADroppedSelectionBringsItBackWithItsMarks) {
    const struct {
        const char* name;
        bool chosenSince;  // a new selection (AGAIN) was chosen since
    } cases[] = {{"nothing chosen since", false}, {"a new selection since", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startAndMark());
        pressKey(VK_ESCAPE);
        pressKey(VK_ESCAPE);
        if (c.chosenSince) selectAgain();
        pressChord(VK_CONTROL, 'Y');
        EXPECT_TRUE(samePixels(copy(), markedPattern()));
    }
}

// Once the new selection has a mark of its own, undo and redo walk its marks
// only: the dropped selection is gone.
TEST_F(RegionCaptureKeepsWork, ANewSelectionsOwnMarkEndsTheDroppedOnesRedo) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    selectAgain();
    pressKey('R');
    dragMouse(POINT{300, 300}, POINT{380, 330});
    pressChord(VK_CONTROL, 'Z');
    pressChord(VK_CONTROL, 'Y');
    pressChord(VK_CONTROL, 'Y');
    Image expected = pattern_.picture(AGAIN);
    paintRectangle(expected, POINT{300, 300}, POINT{380, 330}, START_WIDTH, POINT{AGAIN.left, AGAIN.top});
    EXPECT_TRUE(samePixels(copy(), expected));
}

// Undo inside a text stops at its start; one more takes the whole text away
// and leaves the mark before it; redo brings the text back as typed.
TEST_F(RegionCaptureKeepsWork, UndoPastATextsStartRemovesTheTextAsOneStepAndRedoBringsItBack) {
    const struct {
        const char* name;
        int undos, redos;
        bool textShown;
    } cases[] = {{"the letters, then the text", 2 + 1, 0, false},
                 {"then redo", 2 + 1, 1, true},
                 {"the rectangle too, then redo twice", 2 + 1 + 1, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startAndMark());
        pressKey('T');
        clickAt(POINT{370, 310});
        typeCharacters(L"WW");
        // The text is on the screen before the undos begin.
        const RECT typed = {360, 300, SELECTION.right, SELECTION.bottom};
        ASSERT_TRUE(waitUntil([&] {
            const Image shown = captureScreen(typed);
            const RECT ink = inkBox(shown, RECT{0, 0, shown.width, shown.height}, [](uint32_t p) { return p == RED; });
            return ink.right - ink.left > textHeight(START_WIDTH);
        })) << "the text never showed";
        for (int i = 0; i < c.undos; ++i) pressChord(VK_CONTROL, 'Z');
        for (int i = 0; i < c.redos; ++i) pressChord(VK_CONTROL, 'Y');
        pressKey(VK_ESCAPE);  // ends a text brought back open, or leaves the tool
        const Image copied = copy();
        const RECT rectangle = {270 - SELECTION.left, 220 - SELECTION.top, 350 - SELECTION.left, 300 - SELECTION.top};
        EXPECT_TRUE(samePixels(crop(copied, rectangle), crop(markedPattern(), rectangle))) << "the rectangle is gone";
        const RECT textArea = {360 - SELECTION.left, 300 - SELECTION.top, copied.width, copied.height};
        const RECT ink = inkBox(copied, textArea, [](uint32_t p) { return p == RED; });
        EXPECT_EQ(ink.right > ink.left, c.textShown) << describeRect(ink);
    }
}

// In a text, Ctrl+Z takes back the last character typed and the redo chords
// give it back; other chords, here as everywhere, do nothing.
struct TextRedoCase {
    const char* name;
    std::vector<WORD> chord;
    int ws;  // the W's left of four typed, two undone
};

const TextRedoCase TEXT_REDOS[] = {
    {"Ctrl+Y redoes", {VK_CONTROL, 'Y'}, 3},
    {"Ctrl+Shift+Z redoes", {VK_CONTROL, VK_SHIFT, 'Z'}, 3},
    {"Ctrl+Shift+Y is nothing, as outside a text", {VK_CONTROL, VK_SHIFT, 'Y'}, 2},
};

void PrintTo(const TextRedoCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureTextRedo : public RegionCaptureKeepsWork, public testing::WithParamInterface<TextRedoCase> {};

TEST_P(RegionCaptureTextRedo, UndoInATextUndoesOneEditAndOnlyTheRedoChordsBringItBack) {
    const TextRedoCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startTool(regionArgument(SELECTION)));
    pressKey('T');
    clickAt(POINT{270, 230});
    typeCharacters(L"WWWW");
    pressChord(VK_CONTROL, 'Z');
    pressChord(VK_CONTROL, 'Z');
    for (WORD key : c.chord) sendKey(key, false);
    for (auto key = c.chord.rbegin(); key != c.chord.rend(); ++key) sendKey(*key, true);
    pressKey(VK_RETURN);  // ends the text; the next Enter copies
    const Image copied = copy();
    const RECT ink = inkBox(copied, RECT{0, 0, copied.width, copied.height}, [](uint32_t c) { return c == RED; });
    // The ink of that many W's: wider than one fewer, narrower than one more.
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    UniqueFont font(CreateFontW(-textHeight(START_WIDTH), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                L"Tahoma"));
    SelectObject(dc.get(), font.get());
    const auto widthOf = [&](int count) {
        SIZE size = {};
        GetTextExtentPoint32W(dc.get(), L"WWWWW", count, &size);
        return static_cast<int>(size.cx);
    };
    EXPECT_GT(ink.right - ink.left, widthOf(c.ws - 1)) << describeRect(ink);
    EXPECT_LT(ink.right - ink.left, widthOf(c.ws + 1) - widthOf(1) / 2) << describeRect(ink);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCaptureTextRedo, testing::ValuesIn(TEXT_REDOS), CaseName());

}  // namespace
