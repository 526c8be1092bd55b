#include "capture_fixture.h"

#include <string>

#include "marking.h"

#include "edit/editor.h"
#include "edit/toolbar_layout.h"
#include "win32/gdi.h"
#include "quick_palette_driver.h"

// The quick palette as a user meets it: C with a selection opens a menu of
// the recent colours at the pointer, newest first, and "any colour" last;
// a click on a colour takes it and closes the menu, Esc or a click
// elsewhere closes it and changes nothing. Keys and clicks are real X input.

namespace {

using namespace marking;
using namespace quick_palette;

uint32_t rgbOf(COLORREF colour) { return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour); }

class RegionCaptureQuickColour : public RegionCaptureFixture {
protected:
    // A rectangle drawn with the chosen colour, then copied. Each step waits
    // for the one before: xdotool returns before its input is done.
    Image drawAndCopy(COLORREF colour) {
        const WindowDc screen(nullptr);
        const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
        const Box canvas{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        const Box selection{SELECTION.left, SELECTION.top, SELECTION.right, SELECTION.bottom};
        const Box rectangle = toolbarButtonBox(toolbarPlacement(selection, canvas, dpi), 0, dpi);
        xdotool("key r");
        EXPECT_TRUE(waitUntil([&] { return screenPixel(POINT{rectangle.left + 1, rectangle.top + 1}) == RGB(0, 0x78, 0xD7); }))
            << "the rectangle tool is not chosen";
        dragMouse(POINT{270, 220}, POINT{349, 299}, Input::X);
        EXPECT_TRUE(waitUntil([&] { return screenPixel(POINT{271, 250}) == colour; })) << "no rectangle drawn";
        xdotool("key Return");
        EXPECT_EQ(session_->waitForExit(), 0u);
        return clipboardDib();
    }
    Image withRectangle(COLORREF colour) const {
        Image expected = pattern_.picture(SELECTION);
        paintRectangle(expected, POINT{270, 220}, POINT{349, 299}, START_WIDTH, POINT{SELECTION.left, SELECTION.top},
                       rgbOf(colour));
        return expected;
    }
};

// Opened at the pointer with the six colours in order; a colour clicked is
// the next mark's; chosen on the toolbar, a colour comes first next time;
// Esc and a click elsewhere close the menu with the colour as it was.
TEST_F(RegionCaptureQuickColour, RecentColoursNewestFirstAtThePointerAndAClickChoosesOne) {
    startTool(regionArgument(SELECTION));
    const POINT pointer{300, 250};
    HWND menu = openAt(pointer, PALETTE[0]);
    ASSERT_NE(menu, nullptr) << "no quick palette";
    RECT box = {};
    GetWindowRect(menu, &box);
    EXPECT_NEAR(box.left, pointer.x, 4) << describeRect(box);
    EXPECT_NEAR(box.top, pointer.y, 4) << describeRect(box);
    // The six colours of the start, red first, each once, in the toolbar's order.
    int previous = -1;
    for (int i = 0; i < PALETTE_SIZE - 1; ++i) {  // white is left out: a menu may be white
        const int top = swatchTop(menu, PALETTE[i]);
        EXPECT_GT(top, previous) << "colour " << i << " out of order";
        previous = top;
    }
    ASSERT_NO_FATAL_FAILURE(pick(menu, PALETTE[2]));
    ASSERT_TRUE(waitUntilClosed()) << "the menu stays after a colour was clicked";

    // Green was chosen last: it comes first now, before red.
    menu = openAt(POINT{320, 260}, PALETTE[2]);
    ASSERT_NE(menu, nullptr);
    EXPECT_LT(swatchTop(menu, PALETTE[2]), swatchTop(menu, PALETTE[0])) << "the colour chosen last is not first";
    xdotool("key Escape");
    ASSERT_TRUE(waitUntilClosed()) << "Esc leaves the menu open";
    ASSERT_NE(session_->waitForOverlay(), nullptr) << "Esc went on to the overlay";
    menu = openAt(POINT{320, 260}, PALETTE[2]);
    ASSERT_NE(menu, nullptr);
    GetWindowRect(menu, &box);
    clickWithX(POINT{box.left - 40, box.top + 10});  // elsewhere, inside the selection
    ASSERT_TRUE(waitUntilClosed()) << "a click elsewhere leaves the menu open";
    EXPECT_TRUE(samePixels(drawAndCopy(PALETTE[2]), withRectangle(PALETTE[2])));
}

// Opened in the screen's corner it stays whole on the screen; its last
// item asks the system's colour dialog, over the selection.
TEST_F(RegionCaptureQuickColour, WholeOnTheScreenAndTheLastItemOpensTheColourDialogOverTheSelection) {
    startTool(regionArgument(SELECTION));
    const POINT corner{GetSystemMetrics(SM_CXSCREEN) - 3, GetSystemMetrics(SM_CYSCREEN) - 3};
    HWND menu = openAt(corner, PALETTE[0]);
    ASSERT_NE(menu, nullptr) << "no quick palette";
    RECT box = {};
    GetWindowRect(menu, &box);
    EXPECT_GE(box.left, 0) << describeRect(box);
    EXPECT_GE(box.top, 0) << describeRect(box);
    EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN)) << describeRect(box);
    EXPECT_LE(box.bottom, GetSystemMetrics(SM_CYSCREEN)) << describeRect(box);
    clickWithX(POINT{(box.left + box.right) / 2, box.bottom - 8});
    const HWND dialog = session_->waitForMessageBox();
    ASSERT_NE(dialog, nullptr) << "no colour dialog";
    RECT placed = {};
    ASSERT_TRUE(waitUntil([&] {
        GetWindowRect(dialog, &placed);
        return placed.left > 0 || placed.top > 0;
    })) << describeRect(placed);
    EXPECT_NEAR((placed.left + placed.right) / 2, (SELECTION.left + SELECTION.right) / 2, 2) << describeRect(placed);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
    ASSERT_NE(session_->waitForOverlay(), nullptr);
    EXPECT_TRUE(samePixels(drawAndCopy(PALETTE[0]), withRectangle(PALETTE[0]))) << "cancelled, the colour changed";
}

}  // namespace
