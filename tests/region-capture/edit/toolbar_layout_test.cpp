#include <gtest/gtest.h>

#include "box_printing.h"

#include "edit/toolbar_layout.h"

namespace {

const Box CANVAS{0, 0, 1024, 768};

// Below, above, or beside the selection, clear of its grips, wherever the
// canvas has room outside it; inside its bottom edge only where it has none.
TEST(RegionCaptureToolbar, OffTheSelectionWhereThereIsRoomInsideOtherwise) {
    const struct {
        const char* where;
        Box selection;
        int dpi;
    } cases[] = {
        {"room below", {300, 100, 900, 400}, 96},
        {"no room below", {300, 400, 900, 740}, 96},
        {"whole screen", {0, 0, 1024, 768}, 96},
        {"narrow at the left edge", {0, 300, 40, 340}, 96},
        {"room below at 125 %", {100, 100, 700, 400}, 120},
        {"as tall as the screen, room right", {20, 0, 200, 768}, 96},
        {"as tall as the screen, room left", {830, 0, 1000, 768}, 96},
        {"as tall as the screen, no room beside", {300, 0, 500, 768}, 96},
    };
    for (const auto& c : cases) {
        const Box bar = toolbarPlacement(c.selection, CANVAS, c.dpi);
        SCOPED_TRACE(c.where);
        EXPECT_EQ(intersection(bar, CANVAS), bar) << bar;
        const bool outside = intersection(bar, c.selection).empty();
        const int reach = bar.height() + 10, wide = bar.width() + 10;
        const bool roomOutside = c.selection.bottom + reach <= CANVAS.bottom || c.selection.top - reach >= CANVAS.top ||
                                 c.selection.right + wide <= CANVAS.right || c.selection.left - wide >= CANVAS.left;
        EXPECT_EQ(outside, roomOutside) << bar;
        // Else over the selection's bottom edge, on the canvas.
        if (!outside) {
            EXPECT_GE(bar.top, c.selection.top) << bar;
            EXPECT_LE(bar.bottom, c.selection.bottom) << bar;
        }
        // Clear of the grips, which take hold 7 pixels past the selection.
        if (outside) {
            EXPECT_TRUE(intersection(bar, grown(c.selection, 8)).empty()) << bar;
        }
    }
    const Box bar = toolbarPlacement(Box{300, 100, 900, 400}, CANVAS, 96);
    EXPECT_EQ(bar.right, 900);  // right-aligned with the selection
    EXPECT_EQ(toolbarPlacement(Box{100, 100, 700, 400}, CANVAS, 192).width(), 2 * bar.width());
    // Buttons a hand hits at the first try: 36 pixels at 96 DPI.
    EXPECT_EQ(toolbarButtonBox(bar, 0, 96).height(), 36);
    EXPECT_EQ(toolbarButtonBox(bar, 0, 96).width(), 36);
}

TEST(RegionCaptureToolbar, EveryButtonIsFoundWhereItIsAndTheGapsHoldNone) {
    for (int dpi : {96, 120, 192}) {
        const Box bar = toolbarPlacement(Box{100, 100, 1000, 300}, CANVAS, dpi);
        for (int i = 0; i < TOOLBAR_BUTTON_COUNT; ++i) {
            const Box button = toolbarButtonBox(bar, i, dpi);
            EXPECT_EQ(intersection(button, bar), button) << "button " << i << " at " << dpi;
            EXPECT_EQ(toolbarButtonAt(bar, Point{(button.left + button.right) / 2, button.top + 1}, dpi), i) << dpi;
            EXPECT_EQ(toolbarButtonAt(bar, Point{button.right - 1, button.bottom - 1}, dpi), i) << dpi;
            if (i > 0) {
                EXPECT_LE(toolbarButtonBox(bar, i - 1, dpi).right, button.left) << "overlap at " << i;
            }
        }
        int undoIndex = 0;
        while (TOOLBAR_BUTTONS[undoIndex].action != ToolbarAction::Undo) ++undoIndex;
        const Box undo = toolbarButtonBox(bar, undoIndex, dpi);
        EXPECT_EQ(toolbarButtonAt(bar, Point{undo.left - 1, undo.top + 2}, dpi), -1) << "the gap before undo";
        EXPECT_EQ(toolbarButtonAt(bar, Point{bar.left - 1, bar.top + 5}, dpi), -1);
    }
}

TEST(RegionCaptureToolbar, TooltipsStayOnTheCanvas) {
    const Box bar{600, 730, 1020, 762};
    const Box button{990, 733, 1016, 759};
    const Box tip = tooltipPlacement(button, bar, 80, 20, CANVAS);
    EXPECT_EQ(tip.bottom, bar.top - 2);  // no room below the toolbar
    EXPECT_EQ(tip.right, CANVAS.right);
    const Box below = tooltipPlacement(Box{10, 103, 36, 129}, Box{5, 100, 400, 132}, 80, 20, CANVAS);
    EXPECT_EQ(below, (Box{10, 134, 90, 154}));
}

}  // namespace
