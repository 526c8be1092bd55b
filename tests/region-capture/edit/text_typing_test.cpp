#include "capture_fixture.h"

#include <algorithm>

#include "marking.h"
#include "win32/gdi.h"

#include "edit/annotation_painting.h"

// Typing a text in the real tool: its size of its own, the caret keys, the
// blinking caret in its frame, and how it shows past the selection.

namespace {

using namespace marking;

constexpr POINT PLACE = {270, 230};  // where the text starts

class RegionCaptureTextTyping : public RegionCaptureFixture {
protected:
    void SetUp() override {
        RegionCaptureFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startTool(regionArgument(SELECTION)));
    }
    // Ends the text with Enter, copies with Enter and gives the box of the red ink.
    RECT inkOfCopy() {
        pressKey(VK_RETURN);
        pressKey(VK_RETURN);
        EXPECT_EQ(session_->waitForExit(), 0u) << "the tool did not copy and end";
        const Image copied = clipboardDib();
        return inkBox(copied, RECT{0, 0, copied.width, copied.height}, [](uint32_t c) { return c == RED; });
    }
};

// What a text of that size measures, as the tool's font lays it out.
SIZE extentOf(const wchar_t* text, int size, int* lineHeight = nullptr) {
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    UniqueFont font(
        CreateFontW(-textHeight(size), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    ScopedSelect selected(dc.get(), font.get());
    SIZE extent = {};
    GetTextExtentPoint32W(dc.get(), text, lstrlenW(text), &extent);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.get(), &metrics);
    if (lineHeight) *lineHeight = metrics.tmHeight;
    return extent;
}

TEST_F(RegionCaptureTextTyping, TheTextHasASizeOfItsOwnThatTheWidthKeysDoNotChange) {
    pressKey('R');
    for (int i = 0; i < 4; ++i) pressKey(VK_OEM_6);  // ]: the rectangle's width
    pressKey('T');
    clickAt(PLACE);
    typeCharacters(L"W");
    const RECT ink = inkOfCopy();
    EXPECT_GT(ink.bottom - ink.top, 0);
    EXPECT_LE(ink.bottom - ink.top, textHeight(START_TEXT_SIZE)) << describeRect(ink);
}

// Each key leaves a different text when it does nothing: only all of them leave a lone i.
TEST_F(RegionCaptureTextTyping, BackspaceDeleteArrowsHomeAndEndEditInsideTheText) {
    pressKey('T');
    for (int i = 0; i < 5; ++i) pressKey(VK_OEM_6);  // ]: a larger text
    clickAt(PLACE);
    typeCharacters(L"iWi");
    for (WORD key : {VK_HOME, VK_DELETE, VK_END, VK_BACK}) pressKey(key);  // Wi, then W
    typeCharacters(L"i");
    pressKey(VK_LEFT);
    pressKey(VK_BACK);
    const RECT ink = inkOfCopy();
    const int size = START_TEXT_SIZE + 5;
    EXPECT_GT(ink.right - ink.left, 0);
    EXPECT_LE(ink.right - ink.left, extentOf(L"i", size).cx) << describeRect(ink);
}

TEST_F(RegionCaptureTextTyping, TheCaretBlinksInAFrameAroundTheText) {
    pressKey('T');
    clickAt(PLACE);
    typeCharacters(L"W");
    int lineHeight = 0;
    const int caretX = PLACE.x + extentOf(L"W", START_TEXT_SIZE, &lineHeight).cx + 1;
    const RECT column = {caretX, PLACE.y + 1, caretX + 1, PLACE.y + lineHeight - 1};
    const auto caretShown = [&] {
        const Image shown = captureScreen(column);
        return shown.valid() && std::all_of(shown.pixels.begin(), shown.pixels.end(), [](uint32_t c) { return c == RED; });
    };
    EXPECT_TRUE(waitUntil(caretShown)) << "no caret after the W";
    EXPECT_TRUE(waitUntil([&] { return !caretShown(); })) << "the caret does not blink";
    EXPECT_TRUE(waitUntil(caretShown)) << "the caret does not come back";
    // The frame: a light rim around a dark line, the gap off the letters.
    const int rim = PLACE.x - 4;
    EXPECT_EQ(screenPixel(POINT{rim, PLACE.y + 5}), RGB(255, 255, 255));
    EXPECT_EQ(screenPixel(POINT{rim + 1, PLACE.y + 5}), RGB(0, 0, 0));
    pressKey(VK_RETURN);
    EXPECT_TRUE(waitUntil([&] { return screenPixel(POINT{rim, PLACE.y + 5}) != RGB(255, 255, 255); }))
        << "the frame stays after the text ends";
}

// Past the selection's right edge the letters show dimmed while typed, as they will once drawn.
TEST_F(RegionCaptureTextTyping, ATextPastTheSelectionIsDimmedWhileTyped) {
    pressKey('T');
    clickAt(POINT{420, 300});
    typeCharacters(L"WWWWWW");
    // Up to where the last W ends: the caret after it is drawn bright, as an aid.
    const int textRight = 420 + extentOf(L"WWWWWW", START_TEXT_SIZE).cx;
    const RECT outside = {SELECTION.right + 2, 302, textRight, 316};
    Image shown;
    const auto count = [&](uint32_t colour) { return std::count(shown.pixels.begin(), shown.pixels.end(), colour); };
    // Each key shows at once: the text is whole once its last W's ink is there.
    EXPECT_TRUE(waitUntil([&] {
        shown = captureScreen(outside);
        const RECT ink = inkBox(shown, RECT{0, 0, shown.width, shown.height},
                                [](uint32_t c) { return c == 0x7F0000; });
        return count(0x7F0000) > 10 && ink.right >= shown.width - 4;
    })) << "no dimmed letters past the selection up to the last one";
    EXPECT_EQ(count(RED), 0) << "bright letters past the selection";
}

}  // namespace
