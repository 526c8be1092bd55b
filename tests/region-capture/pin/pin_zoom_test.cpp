#include <gtest/gtest.h>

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

}  // namespace
