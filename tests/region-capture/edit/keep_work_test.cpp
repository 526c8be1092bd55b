#include "capture_fixture.h"

#include <cstdio>

#include "marking.h"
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
};

TEST_F(RegionCaptureKeepsWork, CWithASelectionNeitherEndsTheToolNorCopiesAColour) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    moveMouseTo(POINT{333, 277});
    pressKey('C');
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
    const RECT again = {260, 210, 420, 340};
    dragMouse(POINT{again.left, again.top}, POINT{again.right - 1, again.bottom - 1});
    EXPECT_TRUE(samePixels(copy(), pattern_.picture(again)));
}

TEST_F(RegionCaptureKeepsWork, ANewSelectionAfterEscEscStartsWithoutTheOldMarks) {
    ASSERT_NO_FATAL_FAILURE(startAndMark());
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    const RECT again = {260, 210, 420, 340};
    dragMouse(POINT{again.left, again.top}, POINT{again.right - 1, again.bottom - 1});
    EXPECT_TRUE(samePixels(copy(), pattern_.picture(again)));
}

// Ctrl+Z in a text takes back the last character typed, and Ctrl+Y gives it back.
TEST_F(RegionCaptureKeepsWork, UndoInATextUndoesOneEditAndRedoBringsItBack) {
    ASSERT_NO_FATAL_FAILURE(startTool(regionArgument(SELECTION)));
    pressKey('T');
    clickAt(POINT{270, 230});
    typeCharacters(L"WWWW");
    pressChord(VK_CONTROL, 'Z');
    pressChord(VK_CONTROL, 'Z');
    pressChord(VK_CONTROL, 'Y');
    pressKey(VK_RETURN);  // ends the text; the next Enter copies
    const Image copied = copy();
    const RECT ink = inkBox(copied, RECT{0, 0, copied.width, copied.height}, [](uint32_t c) { return c == RED; });
    // The ink of three W's: wider than two, narrower than four.
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    UniqueFont font(CreateFontW(-textHeight(START_WIDTH), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                L"Tahoma"));
    SelectObject(dc.get(), font.get());
    SIZE two = {}, four = {};
    GetTextExtentPoint32W(dc.get(), L"WW", 2, &two);
    GetTextExtentPoint32W(dc.get(), L"WWWW", 4, &four);
    EXPECT_GT(ink.right - ink.left, two.cx) << describeRect(ink);
    EXPECT_LT(ink.right - ink.left, four.cx - two.cx / 4) << describeRect(ink);
}

}  // namespace
