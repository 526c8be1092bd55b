#include <gtest/gtest.h>

#include "edit/shape_constraints.h"

namespace {

TEST(RegionCaptureShift, SquaresFollowTheLongerSideAndLinesTheNearest45Degrees) {
    const Point anchor{100, 100};
    const struct {
        Tool tool;
        Point pointer;
        Point expected;
    } cases[] = {
        {Tool::Rectangle, {150, 120}, {150, 150}},  // wider than high
        {Tool::Rectangle, {90, 160}, {40, 160}},    // up-left of the anchor in x
        {Tool::Ellipse, {60, 70}, {60, 60}},
        {Tool::Mosaic, {100, 130}, {130, 130}},     // no width: grows rightwards
        {Tool::Line, {200, 110}, {200, 100}},       // 5.7 degrees: horizontal
        {Tool::Line, {110, 20}, {100, 20}},         // near vertical, upwards
        {Tool::Arrow, {160, 150}, {155, 155}},      // 39.8 degrees: diagonal
        {Tool::Arrow, {40, 170}, {35, 165}},        // down-left diagonal
        {Tool::Line, {141, 116}, {141, 100}},       // a little under 22.5 degrees: still horizontal
        {Tool::Line, {141, 118}, {129, 129}},       // a little over: diagonal
        {Tool::Pen, {123, 45}, {123, 45}},          // free strokes are left alone
    };
    for (const auto& c : cases) {
        const Point end = constrainedEnd(c.tool, anchor, c.pointer);
        EXPECT_EQ(end.x, c.expected.x) << int(c.tool) << " to " << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(end.y, c.expected.y) << int(c.tool) << " to " << c.pointer.x << "," << c.pointer.y;
    }
}

}  // namespace
