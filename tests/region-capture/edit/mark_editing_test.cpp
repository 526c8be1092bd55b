#include "capture_fixture.h"

#include "marking.h"
#include "quick_palette_driver.h"

#include "edit/toolbar_layout.h"
#include "win32/gdi.h"

// Marks changed after they are drawn, in the real tool: a click on a mark
// selects it, a drag moves it or, from a handle, reshapes it; Delete, a
// colour and a width apply to it, each one step of undo.

namespace {

using namespace marking;

// The first mark: a rectangle from one pixel to the other.
constexpr POINT FROM = {270, 220}, TO = {329, 279};
// A point on its left edge, where a click takes hold of it.
constexpr POINT ON_EDGE = {271, 250};

class RegionCaptureMarkEditing : public RegionCaptureFixture {
protected:
    void SetUp() override {
        RegionCaptureFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startTool(regionArgument(SELECTION)));
        pressKey('R');
        dragMouse(FROM, TO);
        pressKey(VK_ESCAPE);  // the tool down: presses take hold of marks
        // Input through X may overtake these keys: the mark is drawn and the
        // rectangle's button no longer lit before a test goes on.
        const RECT rectangle = buttonRect(0);
        ASSERT_TRUE(waitUntil([&] {
            return screenPixel(ON_EDGE) == RGB(255, 0, 0) &&
                   screenPixel(POINT{rectangle.left + 1, rectangle.top + 1}) != RGB(0x00, 0x78, 0xD7);
        })) << "the rectangle is not drawn or its tool not put down";
    }
    // Clicks the mark through X and waits for its handles: xdotool returns
    // before its input is done, and the next move must not overtake it.
    static void selectMarkWithX() {
        ASSERT_NO_FATAL_FAILURE(quick_palette::clickWithX(ON_EDGE));
        ASSERT_TRUE(waitUntil([] { return screenPixel(FROM) == RGB(255, 255, 255); })) << "the mark is not selected";
    }
    Image copy() {
        pressKey(VK_RETURN);
        EXPECT_EQ(session_->waitForExit(), 0u) << "the tool did not copy and end";
        return clipboardDib();
    }
    Image pattern() const { return pattern_.picture(SELECTION); }
    Image withRectangle(POINT from, POINT to, int width = START_WIDTH, uint32_t colour = RED) const {
        Image expected = pattern();
        paintRectangle(expected, from, to, width, POINT{SELECTION.left, SELECTION.top}, colour);
        return expected;
    }
    // A toolbar button's place on the screen.
    static RECT buttonRect(int index) {
        const WindowDc screen(nullptr);
        const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
        const Box canvas{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        const Box toolbar =
            toolbarPlacement(Box{SELECTION.left, SELECTION.top, SELECTION.right, SELECTION.bottom}, canvas, dpi);
        const Box button = toolbarButtonBox(toolbar, index, dpi);
        return RECT{button.left, button.top, button.right, button.bottom};
    }
    void clickSwatch(int colour) {
        const RECT swatch = buttonRect(9 + colour);
        clickAt(POINT{(swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2});
    }
};

uint32_t rgbOf(COLORREF colour) { return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour); }

TEST_F(RegionCaptureMarkEditing, ADragOnAMarkMovesItInsteadOfTheSelection) {
    dragMouse(ON_EDGE, POINT{ON_EDGE.x + 30, ON_EDGE.y + 20});
    EXPECT_TRUE(samePixels(copy(), withRectangle(POINT{300, 240}, POINT{359, 299})));
}

TEST_F(RegionCaptureMarkEditing, AMoveIsOneStepOfUndo) {
    dragMouse(ON_EDGE, POINT{ON_EDGE.x + 30, ON_EDGE.y + 20});
    pressChord(VK_CONTROL, 'Z');
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, TO)));
}

TEST_F(RegionCaptureMarkEditing, DraggingTheSelectedMarksCornerResizesIt) {
    clickAt(ON_EDGE);
    dragMouse(TO, POINT{349, 299});
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, POINT{349, 299})));
}

// A handle is a target hit at the first try: a press 6 pixels off the
// corner, either way, takes it.
TEST_F(RegionCaptureMarkEditing, AHandleIsTakenFromAFewPixelsOffItsCorner) {
    ASSERT_NO_FATAL_FAILURE(selectMarkWithX());
    dragMouse(POINT{TO.x + 6, TO.y + 6}, POINT{355, 305}, Input::X);
    // The handle follows to the new corner before the copy is asked for.
    ASSERT_TRUE(waitUntil([] { return screenPixel(POINT{355, 305}) == RGB(255, 255, 255); })) << "the corner did not follow";
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, POINT{355, 305})));
}

TEST_F(RegionCaptureMarkEditing, DeleteRemovesTheSelectedMarkOnly) {
    pressKey('R');
    dragMouse(POINT{360, 300}, POINT{420, 330});
    pressKey(VK_ESCAPE);
    clickAt(ON_EDGE);
    pressKey(VK_DELETE);
    EXPECT_TRUE(samePixels(copy(), withRectangle(POINT{360, 300}, POINT{420, 330})));
}

// A colour and then a width for the selected mark: two steps, and one undo takes back the width.
TEST_F(RegionCaptureMarkEditing, AColourAndAWidthChosenApplyToTheSelectedMarkStepByStep) {
    clickAt(ON_EDGE);
    clickSwatch(3);
    pressKey(VK_OEM_6);  // ]
    pressKey(VK_OEM_6);
    pressChord(VK_CONTROL, 'Z');
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, TO, START_WIDTH + 1, rgbOf(PALETTE[3]))));
}

// A mark without handles of its own, a pen stroke, shows white handles at
// its bounds' corners once selected.
TEST_F(RegionCaptureMarkEditing, ASelectedStrokeShowsHandlesAtItsCorners) {
    xdotool("key p");
    dragMouse(POINT{360, 300}, POINT{420, 330}, Input::X);
    xdotool("key Escape");
    const RECT around{340, 280, 440, 350};
    const auto whitePixels = [&] {
        const Image shown = captureScreen(around);
        int white = 0;
        for (uint32_t pixel : shown.pixels) white += pixel == 0xFFFFFF;
        return white;
    };
    ASSERT_TRUE(waitUntil([&] { return screenPixel(POINT{390, 315}) == PALETTE[0]; })) << "no stroke";
    const int before = whitePixels();
    ASSERT_NO_FATAL_FAILURE(quick_palette::clickWithX(POINT{390, 315}));
    // Four handles, each white inside a dark rim.
    EXPECT_TRUE(waitUntil([&] { return whitePixels() >= before + 4 * 25; })) << whitePixels() - before;
}

// A colour from the quick palette applies to the selected mark as the
// toolbar's swatches do: one step, which one undo takes back.
TEST_F(RegionCaptureMarkEditing, AQuickPaletteColourAppliesToTheSelectedMarkAsOneStep) {
    ASSERT_NO_FATAL_FAILURE(selectMarkWithX());
    const HWND menu = quick_palette::openAt(POINT{400, 240}, PALETTE[0]);
    ASSERT_NE(menu, nullptr) << "no quick palette";
    ASSERT_NO_FATAL_FAILURE(quick_palette::pick(menu, PALETTE[1]));
    ASSERT_TRUE(waitUntil([&] { return screenPixel(ON_EDGE) == PALETTE[1]; })) << "the mark kept its colour";
    xdotool("key ctrl+z");
    ASSERT_TRUE(waitUntil([&] { return screenPixel(ON_EDGE) == PALETTE[0]; })) << "undo left the new colour";
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, TO)));
}

// Turned on the selected mark, a run of the wheel's notches (each seen
// widening the mark on the screen) is one step: one undo takes it all back.
TEST_F(RegionCaptureMarkEditing, ARunOfWheelNotchesOnTheSelectedMarkIsOneStepOfUndo) {
    clickAt(ON_EDGE);
    for (int notch = 1; notch <= 3; ++notch) {
        xdotool("click 4");  // the wheel away from the user: wider
        // Rectangles grow inwards: the next pixel in from the left edge turns red.
        const POINT inner{FROM.x + START_WIDTH + notch - 1, 235};
        ASSERT_TRUE(waitUntil([&] { return screenPixel(inner) == RGB(255, 0, 0); })) << "notch " << notch;
    }
    pressChord(VK_CONTROL, 'Z');
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, TO)));
}

// With a mark selected the colour button shows the mark's own colour and
// width, not the tool's: chosen a blue 7 beforehand, the red 3 mark selected
// shows the button as it was at the start, with a red 3.
TEST_F(RegionCaptureMarkEditing, TheColourButtonShowsTheSelectedMarksOwnColourAndWidth) {
    int index = 0;
    while (TOOLBAR_BUTTONS[index].action != ToolbarAction::CustomColour) ++index;
    const RECT button = buttonRect(index);
    const Image atStart = captureScreen(button);
    clickSwatch(3);
    ASSERT_TRUE(moveMouseTo(POINT{400, 240}));  // off the toolbar, so that it shows no hover
    for (int i = 0; i < 4; ++i) pressKey(VK_OEM_6);  // ]
    ASSERT_TRUE(waitUntil([&] { return !static_cast<bool>(samePixels(captureScreen(button), atStart)); }))
        << "the button never showed the blue 7";
    clickAt(ON_EDGE);
    EXPECT_TRUE(waitUntil([&] { return static_cast<bool>(samePixels(captureScreen(button), atStart)); }))
        << "the button does not show the selected mark's red 3";
    // The mark stays as it was: only showing it selected changed the button.
    EXPECT_TRUE(samePixels(copy(), withRectangle(FROM, TO)));
}

}  // namespace
