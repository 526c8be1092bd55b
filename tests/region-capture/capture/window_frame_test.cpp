#include <gtest/gtest.h>

#include "box_printing.h"
#include "base/geometry.h"

namespace {

TEST(RegionCaptureWindowFrame, TheVisibleFrameLeavesOutInvisibleBordersWhereverTheWindowStood) {
    const struct {
        const char* what;
        Box snapshot, windowNow, boundsNow, frame;
    } cases[] = {
        // Windows 10: 7 pixels of invisible border left, right and below, none above.
        {"still", {100, 50, 914, 657}, {100, 50, 914, 657}, {107, 50, 907, 650}, {107, 50, 907, 650}},
        {"moved since the snapshot", {100, 50, 914, 657}, {300, 10, 1114, 617}, {307, 10, 1107, 610}, {107, 50, 907, 650}},
        {"no invisible border (composition off, or XP)", {100, 50, 900, 650}, {100, 50, 900, 650}, {100, 50, 900, 650}, {100, 50, 900, 650}},
        {"bounds reaching outside the window are no frame", {100, 50, 900, 650}, {100, 50, 900, 650}, {90, 50, 900, 650}, {100, 50, 900, 650}},
        {"empty bounds are no frame", {100, 50, 900, 650}, {100, 50, 900, 650}, {0, 0, 0, 0}, {100, 50, 900, 650}},
    };
    for (const auto& c : cases) EXPECT_EQ(visibleFrame(c.snapshot, c.windowNow, c.boundsNow), c.frame) << c.what;
}

}  // namespace
