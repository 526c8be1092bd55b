#include <gtest/gtest.h>

#include <vector>

#include "box_printing.h"
#include "pin/pin_zoom.h"

namespace {

TEST(RegionCapturePinZoom, TheWheelStepsThroughTheLevelsAndStopsAtTheEnds) {
    const struct {
        int from, steps, expected;
    } cases[] = {
        {100, 1, 125}, {100, -1, 75}, {100, 3, 200}, {800, 1, 800}, {10, -2, 10}, {10, 1, 25}, {90, 1, 100},
        {90, -1, 75},  {100, 0, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(steppedZoom(c.from, c.steps), c.expected) << c.from << " by " << c.steps;
}

TEST(RegionCapturePinZoom, ThePointUnderThePointerStaysUnderIt) {
    // A 200 × 100 picture at 100 %, the pointer at its centre, then its top-left corner.
    const Box client = boxOfSize(400, 300, 200, 100);
    EXPECT_EQ(zoomedClient(client, Point{500, 350}, 200, 100, 200), boxOfSize(300, 250, 400, 200));
    EXPECT_EQ(zoomedClient(client, Point{400, 300}, 200, 100, 50), boxOfSize(400, 300, 100, 50));
    EXPECT_EQ(zoomedClient(client, Point{599, 399}, 200, 100, 10).width(), 20);
    EXPECT_EQ(zoomedLength(3, 10), 1);  // never smaller than a pixel
}

// Each pixel of the smaller picture is the average of the ones it covers,
// with blocks of uneven size where the sizes do not divide.
TEST(RegionCapturePinZoom, ShrinkingAveragesThePixelsEachCovers) {
    const struct {
        const char* name;
        int fromWidth, fromHeight;
        std::vector<unsigned> from;
        int width, height;
        std::vector<unsigned> expected;
    } cases[] = {
        {"halves", 4, 2, {0x000000, 0xFFFFFF, 0x102030, 0x302010, 0xFF0000, 0x00FF00, 0x000000, 0x000000}, 2, 1,
         {0x7F7F3F, 0x101010}},
        {"three to two", 3, 1, {0x0000FF, 0x000000, 0x00FF00}, 2, 1, {0x0000FF, 0x007F00}},
        {"same size", 2, 1, {0x123456, 0xABCDEF}, 2, 1, {0x123456, 0xABCDEF}},
        {"to one pixel", 3, 3, {9, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture from, to;
        ASSERT_TRUE(from.create(c.fromWidth, c.fromHeight));
        ASSERT_TRUE(to.create(c.width, c.height));
        for (int y = 0; y < c.fromHeight; ++y)
            for (int x = 0; x < c.fromWidth; ++x) from.row(y)[x] = c.from[y * c.fromWidth + x];
        shrinkInto(from, to);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(to.row(y)[x] & 0xFFFFFF, c.expected[y * c.width + x]) << std::hex << x << "," << y;
    }
}

}  // namespace
