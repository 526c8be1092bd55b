#include "capture_fixture.h"

#include <algorithm>
#include <climits>

#include "marking.h"

#include "win32/gdi.h"

// Targets a hand hits at the first try, measured on the screen as a user
// sees them: the toolbar's buttons, the selection's grips, and the toolbar
// kept off the selection where there is room beside it.

namespace {

using namespace marking;

constexpr COLORREF CHOSEN = RGB(0x00, 0x78, 0xD7);  // a chosen tool's button
constexpr COLORREF ACCENT = RGB(0, 174, 255);       // the selection's border and grips
constexpr COLORREF PANEL = RGB(0x28, 0x28, 0x2F);   // the toolbar's face

class RegionCaptureReach : public RegionCaptureFixture {
protected:
    static int dpi() {
        const WindowDc screen(nullptr);
        return GetDeviceCaps(screen.get(), LOGPIXELSX);
    }
    // At least this many pixels at the screen's DPI for a length at 96 DPI.
    static int atDpi(int length) { return length * dpi() / 96; }
};

// The chosen tool's button, measured by its colour below the selection.
TEST_F(RegionCaptureReach, ToolbarButtonsAreAtLeast34PixelsSquare) {
    startTool(regionArgument(SELECTION));
    xdotool("key r");
    RECT found = {LONG_MAX, LONG_MAX, -1, -1};
    const uint32_t chosen = GetRValue(CHOSEN) << 16 | GetGValue(CHOSEN) << 8 | GetBValue(CHOSEN);
    ASSERT_TRUE(waitUntil([&] {
        const Image now = captureScreen(RECT{0, SELECTION.bottom, GetSystemMetrics(SM_CXSCREEN), SELECTION.bottom + 120});
        found = RECT{LONG_MAX, LONG_MAX, -1, -1};
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (now.at(x, y) == chosen) {
                    found.left = std::min<LONG>(found.left, x), found.right = std::max<LONG>(found.right, x + 1);
                    found.top = std::min<LONG>(found.top, y), found.bottom = std::max<LONG>(found.bottom, y + 1);
                }
        return found.right > 0;
    })) << "no chosen button below the selection";
    EXPECT_GE(found.right - found.left, atDpi(34)) << describeRect(found);
    EXPECT_GE(found.bottom - found.top, atDpi(34)) << describeRect(found);
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(session_->waitForExit(), 1u);
}

// A grip shows 9 pixels across, and a press 6 pixels off the corner,
// either way, still takes it: the selection grows instead of a new one starting.
TEST_F(RegionCaptureReach, GripsShowAndAreTakenFromAFewPixelsOff) {
    startTool(regionArgument(SELECTION));
    // The bottom-right grip is centred on the border's corner; beside the
    // border's column only the grip is in the accent colour.
    const int column = SELECTION.right + 3;
    int run = 0;
    ASSERT_TRUE(waitUntil([&] {
        run = 0;
        for (int y = SELECTION.bottom - 10; y <= SELECTION.bottom + 10; ++y)
            run += screenPixel(POINT{column, y}) == ACCENT;
        return run > 1;
    })) << "no grip at the corner";
    EXPECT_GE(run, atDpi(8)) << "the grip is too small to see";
    const POINT offCorner{SELECTION.right - 1 + 6, SELECTION.bottom - 1 + 6};
    dragMouse(offCorner, POINT{485, 375}, Input::X);
    // The border follows the new right edge before the copy is asked for.
    ASSERT_TRUE(waitUntil([] { return screenPixel(POINT{486, 300}) == ACCENT; })) << "the selection did not grow";
    xdotool("key Return");
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, RECT{SELECTION.left, SELECTION.top, 486, 376}));
}

// A selection as tall as the screen with room beside it: the toolbar goes
// beside it, and the selection's bottom shows the screen as it was.
TEST_F(RegionCaptureReach, TheToolbarStaysOffATallSelectionWhereThereIsRoomBeside) {
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const RECT tall{20, 0, 200, height};
    parkPointer();
    const RECT bottom{tall.left + 10, height - 80, tall.right - 10, height - 10};
    const Image before = captureScreen(bottom);
    startTool(regionArgument(tall));
    const uint32_t panel = GetRValue(PANEL) << 16 | GetGValue(PANEL) << 8 | GetBValue(PANEL);
    ASSERT_TRUE(waitUntil([&] {
        const Image beside = captureScreen(RECT{tall.right, height - 80, tall.right + 200, height});
        int face = 0;
        for (uint32_t pixel : beside.pixels) face += pixel == panel;
        return face > 500;
    })) << "no toolbar beside the selection";
    EXPECT_TRUE(samePixels(captureScreen(bottom), before)) << "the toolbar covers the selection";
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(session_->waitForExit(), 1u);
}

}  // namespace
