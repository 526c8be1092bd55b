// What the overlay draws, read back from the screen: grips, the size
// readout and the magnifier over a white window.
#include "capture_fixture.h"
#include "capture/scene.h"
#include "capture/magnifier_layout.h"
#include "edit/toolbar_layout.h"
#include "solid_window.h"

namespace {

using RegionCaptureLook = RegionCaptureFixture;

constexpr uint32_t ACCENT = 0x00AEFF;
constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;

// The screen's pixels in a box.
Image screenPixels(const Box& box) { return captureScreen(RECT{box.left, box.top, box.right, box.bottom}); }

// Whether every pixel of the box on screen has the colour.
bool allOf(const Box& box, uint32_t colour) {
    const Image pixels = screenPixels(box);
    if (!pixels.valid()) return false;
    for (uint32_t pixel : pixels.pixels)
        if (pixel != colour) return false;
    return true;
}

Box screenBox() {
    return Box{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The grips of a selection, each drawn whole in the accent colour (as far as the screen reaches).
::testing::AssertionResult gripsShown(const Box& selection) {
    Box grips[GRIP_COUNT];
    gripBoxes(selection, 96, grips);
    for (Box& grip : grips) grip = intersection(grip, screenBox());
    const bool shown = waitUntil([&] {
        for (const Box& grip : grips)
            if (!allOf(grip, ACCENT)) return false;
        return true;
    }, 5000);
    if (shown) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (const Box& grip : grips)
        if (!allOf(grip, ACCENT)) failure << "grip at " << grip.left << "," << grip.top << " is not whole; ";
    return failure;
}

// The label font's widest colour text, measured as the tool measures it.
TextSize colourTextAt96Dpi() {
    const HDC screen = GetDC(nullptr);
    const HFONT font = CreateFontW(-LABEL_FONT_HEIGHT, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"");
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE size = {};
    GetTextExtentPoint32W(screen, WIDEST_COLOUR_TEXT, lstrlenW(WIDEST_COLOUR_TEXT), &size);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return TextSize{size.cx, metrics.tmHeight};
}

// The pattern's pixels in a box of the screen, dimmed as the overlay dims them.
Image dimmedPattern(const PatternWindow& pattern, const Box& box) {
    Image picture = pattern.picture(RECT{box.left, box.top, box.right, box.bottom});
    for (uint32_t& pixel : picture.pixels) pixel = (pixel >> 1) & 0x7F7F7F;
    return picture;
}

// A drag that grows the selection and then shrinks it, in steps: what the
// selection left behind is dimmed again and what it holds shows undimmed,
// with nothing of the steps between left on the screen.
TEST_F(RegionCaptureLook, ADragLeavesNothingOfItsEarlierStepsOnTheScreen) {
    startTool();
    // At the X level, where each step comes once and in order (see dragMouse).
    ASSERT_TRUE(moveMouseTo(POINT{220, 170}, Input::X));
    pressLeft(Input::X);
    for (const POINT step : {POINT{300, 250}, POINT{480, 360}, POINT{580, 440}, POINT{460, 400}, POINT{380, 300}})
        ASSERT_TRUE(moveMouseTo(step, Input::X));
    releaseLeft(Input::X);
    const Box selection{220, 170, 381, 301};
    ASSERT_TRUE(gripsShown(selection));
    const Box toolbar = toolbarPlacement(selection, screenBox(), 96);
    const Box inside = grown(selection, -8);
    const Box right{selection.right + 8, selection.top, 575, selection.bottom};
    const Box below{selection.left, larger(selection.bottom, toolbar.bottom) + 8, selection.right, 435};
    ASSERT_FALSE(below.empty()) << "the toolbar leaves no room to look at below the selection";
    EXPECT_TRUE(waitUntil([&] { return screenPixels(inside) == pattern_.picture(RECT{inside.left, inside.top,
                                                                                    inside.right, inside.bottom}); },
                          5000))
        << "the selection does not show the screen undimmed";
    for (const Box& left : {right, below})
        EXPECT_TRUE(waitUntil([&] { return screenPixels(left) == dimmedPattern(pattern_, left); }, 5000))
            << "the screen at " << left.left << "," << left.top << " is not dimmed again";
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(session_->waitForExit(), 1u);
}

TEST_F(RegionCaptureLook, GripsComeBackWhenADragMoveEnds) {
    startTool("--region 300,300,100,80");
    ASSERT_TRUE(gripsShown(Box{300, 300, 400, 380}));
    dragMouse(POINT{350, 340}, POINT{380, 360});
    EXPECT_TRUE(gripsShown(Box{330, 320, 430, 400}));
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, RECT{330, 320, 430, 400}));
}

TEST_F(RegionCaptureLook, TheSizeReadoutLeavesEveryGripInSight) {
    const Box selections[] = {{300, 300, 340, 330}, {300, 0, 340, 30}};
    for (const Box& selection : selections) {
        SCOPED_TRACE(testing::Message() << selection.left << "," << selection.top);
        startTool("--region " + std::to_string(selection.left) + "," + std::to_string(selection.top) + "," +
                  std::to_string(selection.width()) + "," + std::to_string(selection.height()));
        EXPECT_TRUE(gripsShown(selection));
        pressKey(VK_ESCAPE);
        pressKey(VK_ESCAPE);
        ASSERT_EQ(session_->waitForExit(), 1u);
    }
}

TEST_F(RegionCaptureLook, TheMagnifierShowsItsCentreAndEdgeOverWhiteAndTheWholeColourText) {
    // Beside the pattern window, which the fixture wants in sight.
    SolidWindow white(RECT{620, 100, 1020, 760}, WHITE);
    ASSERT_TRUE(white.waitUntilShown());
    startTool();
    // A drag up and to the left: the magnifier then lies over the undimmed white selection.
    moveMouseTo(POINT{1000, 740});
    pressLeft();
    moveMouseTo(POINT{800, 400});
    moveMouseTo(POINT{640, 120});
    const TextSize text = colourTextAt96Dpi();
    const MagnifierLayout layout = magnifierLayout(Point{640, 120}, screenBox(), 96, text);
    // The parts of a repaint reach the X screen one after another: the magnifier and the selection around it.
    ASSERT_TRUE(waitUntil([&] { return allOf(boxOfSize(layout.zoomed.left, layout.zoomed.top, 8, 8), WHITE) &&
                                       allOf(boxOfSize(layout.box.left, layout.box.top, 8, 1), BLACK) &&
                                       allOf(Box{layout.box.left, layout.box.top - 1, layout.box.right,
                                                 layout.box.top}, WHITE); }, 5000))
        << "the magnifier did not appear where its layout puts it, in the white selection";
    const int line = layout.line;
    // The edge: a dark line outside a light one, against the white selection around it.
    const Box box = layout.box;
    EXPECT_TRUE(allOf(Box{box.left, box.top, box.right, box.top + line}, BLACK)) << "top edge";
    EXPECT_TRUE(allOf(Box{box.right - line, box.top, box.right, box.bottom}, BLACK)) << "right edge";
    EXPECT_TRUE(allOf(Box{box.left + line, box.top + line, box.right - line, box.top + 2 * line}, WHITE));
    EXPECT_TRUE(allOf(Box{box.left, box.top - 1, box.right, box.top}, WHITE)) << "the selection around it";
    // The pointer's enlarged pixel, white, framed dark then light.
    EXPECT_TRUE(allOf(layout.centre, WHITE));
    const Box ring = grown(layout.centre, line);
    EXPECT_TRUE(allOf(Box{ring.left, ring.top, ring.right, ring.top + line}, BLACK)) << "the centre's mark";
    EXPECT_TRUE(allOf(Box{ring.left, ring.bottom - line, ring.right, ring.bottom}, BLACK)) << "the centre's mark";
    // "RGB(255, 255, 255)" drawn whole: its ink ends where the measured text ends, inside the box.
    const Box line1 = layout.texts[0];
    const Image ink = screenPixels(line1);
    ASSERT_TRUE(ink.valid());
    int rightmost = -1;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y) != BLACK && x > rightmost) rightmost = x;
    EXPECT_GT(rightmost, text.width * 9 / 10) << "the text is cut short";
    EXPECT_LT(rightmost, text.width) << "more ink than the measured text";
    releaseLeft();
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(session_->waitForExit(), 1u);
}

}  // namespace
