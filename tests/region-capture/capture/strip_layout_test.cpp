// The history's strip laid out, chosen in and removed from, by tables.
#include <gtest/gtest.h>

#include "box_printing.h"
#include "capture/strip_layout.h"

namespace {

// 1024 pixels wide: (1024 - 12) / (160 + 12) = 5 cells a page.
const Box MONITOR = {0, 0, 1024, 768};

TEST(RegionCaptureHistoryStrip, APageHoldsTheChosenEntryAndAsManyCellsAsTheMonitorHasRoomFor) {
    const struct {
        Box monitor;
        int count, chosen;
        int first, shown;
    } cases[] = {
        {MONITOR, 3, 0, 0, 3},
        {MONITOR, 5, 4, 0, 5},
        // Past the first page's last cell the second page shows.
        {MONITOR, 12, 5, 5, 5},
        {MONITOR, 12, 9, 5, 5},
        {MONITOR, 12, 11, 10, 2},
        {MONITOR, 30, 29, 25, 5},
        // A monitor right of the primary, and one just too narrow for a second cell.
        {{1024, 0, 1024 + 1600, 1200}, 30, 12, 9, 9},
        {{0, 0, 356, 400}, 4, 3, 2, 2},
        {{0, 0, 355, 400}, 4, 3, 3, 1},
        // Narrower than a cell: still one at a time.
        {{0, 0, 100, 400}, 4, 3, 3, 1},
        // Nothing chosen (an empty history): the first page, of nothing.
        {MONITOR, 0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monitor << " count " << c.count << " chosen " << c.chosen);
        const StripLayout layout = stripLayout(c.monitor, c.count, c.chosen);
        EXPECT_EQ(layout.first, c.first);
        EXPECT_EQ(layout.shown, c.shown);
    }
}

TEST(RegionCaptureHistoryStrip, TheBandCrossesTheMonitorAtItsMiddleAndTheCellsLieInsideIt) {
    const StripLayout layout = stripLayout(Box{-1280, 100, 0, 1124}, 8, 0);
    const int height = STRIP_CELL_HEIGHT + 2 * STRIP_GAP;
    EXPECT_EQ(layout.band, (Box{-1280, 612 - height / 2, 0, 612 - height / 2 + height}));
    // Cells in the band's own coordinates, a gap between each and around them.
    EXPECT_EQ(stripCell(0), (Box{STRIP_GAP, STRIP_GAP, STRIP_GAP + STRIP_CELL_WIDTH, STRIP_GAP + STRIP_CELL_HEIGHT}));
    EXPECT_EQ(stripCell(2).left, STRIP_GAP + 2 * (STRIP_CELL_WIDTH + STRIP_GAP));
    EXPECT_LE(stripCell(layout.shown - 1).right + STRIP_GAP, layout.band.width());
}

TEST(RegionCaptureHistoryStrip, AClickChoosesTheEntryOfTheCellUnderItAndAGapNone) {
    const StripLayout layout = stripLayout(MONITOR, 7, 6);  // the second page: entries 5 and 6
    const int step = STRIP_CELL_WIDTH + STRIP_GAP;
    const struct {
        Point p;
        int entry;
    } cases[] = {
        {{STRIP_GAP, STRIP_GAP}, 5},
        {{STRIP_GAP + STRIP_CELL_WIDTH - 1, STRIP_GAP + STRIP_CELL_HEIGHT - 1}, 5},
        {{STRIP_GAP + step, 50}, 6},
        // The gaps around and between the cells, a cell not shown, outside the band.
        {{STRIP_GAP - 1, 50}, -1},
        {{STRIP_GAP + STRIP_CELL_WIDTH, 50}, -1},
        {{50, STRIP_GAP - 1}, -1},
        {{50, STRIP_GAP + STRIP_CELL_HEIGHT}, -1},
        {{STRIP_GAP + 2 * step, 50}, -1},
        {{STRIP_GAP - step, 50}, -1},
        {{STRIP_GAP - 2 * step + 5, 50}, -1},
        {{-5, 50}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(stripEntryAt(layout, c.p), c.entry);
    }
}

TEST(RegionCaptureHistoryStrip, TheArrowsAndARemovalKeepTheChoiceAmongTheEntries) {
    const struct {
        int chosen, step, count;
        int result;
    } cases[] = {
        {0, 1, 5, 1},
        {3, -1, 5, 2},
        // At either end the choice stays.
        {4, 1, 5, 4},
        {0, -1, 5, 0},
        // After a removal the next older one takes the place; after the oldest, the one before.
        {2, 0, 4, 2},
        {4, 0, 4, 3},
        // The last one removed: nothing is chosen.
        {0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosen << " step " << c.step << " of " << c.count);
        EXPECT_EQ(stripChoice(c.chosen, c.step, c.count), c.result);
    }
}

TEST(RegionCaptureHistoryStrip, APictureFitsItsCellWithItsAspectKeptAndIsNeverEnlarged) {
    // The second cell: 160 × 120 from 184, 12 in the band.
    const struct {
        int width, height;
        Box fit;
    } cases[] = {
        {1024, 768, boxOfSize(184, 12, 160, 120)},
        {1600, 400, boxOfSize(184, 52, 160, 40)},
        {300, 600, boxOfSize(234, 12, 60, 120)},
        {80, 60, boxOfSize(224, 42, 80, 60)},
        // Thinner than a pixel once scaled: one pixel still shows.
        {5000, 2, boxOfSize(184, 71, 160, 1)},
        {1, 1, boxOfSize(263, 71, 1, 1)},
        // As large as the screen can be, one row or one column: no overflow.
        {64 * 1024 * 1024, 1, boxOfSize(184, 71, 160, 1)},
        {1, 64 * 1024 * 1024, boxOfSize(263, 12, 1, 120)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(fittedInCell(1, c.width, c.height), c.fit);
    }
}

}  // namespace
