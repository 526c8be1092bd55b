#include <gtest/gtest.h>

#include "box_printing.h"

#include "edit/editor_keys.h"
#include "pin/pin_zoom.h"
#include "edit/shape_constraints.h"
#include "edit/toolbar_layout.h"

namespace {

const Box CANVAS{0, 0, 1024, 768};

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

TEST(RegionCaptureEditorKeys, LettersChooseToolsAndChordsUndoAndRedo) {
    const struct {
        unsigned key;
        bool ctrl, shift;
        EditCommand command;
        Tool tool;
    } cases[] = {
        {'R', false, false, EditCommand::ChooseTool, Tool::Rectangle},
        {'E', false, false, EditCommand::ChooseTool, Tool::Ellipse},
        {'A', false, false, EditCommand::ChooseTool, Tool::Arrow},
        {'L', false, false, EditCommand::ChooseTool, Tool::Line},
        {'P', false, false, EditCommand::ChooseTool, Tool::Pen},
        {'M', false, false, EditCommand::ChooseTool, Tool::Marker},
        {'T', false, false, EditCommand::ChooseTool, Tool::Text},
        {'B', false, false, EditCommand::ChooseTool, Tool::Mosaic},
        {'N', false, false, EditCommand::ChooseTool, Tool::Step},
        {'C', false, false, EditCommand::PickColour, Tool::None},
        {'C', true, false, EditCommand::None, Tool::None},  // Ctrl+C copies
        {'S', true, false, EditCommand::None, Tool::None},
        {VK_F3, false, false, EditCommand::Pin, Tool::None},
        {'Z', true, false, EditCommand::Undo, Tool::None},
        {'Z', true, true, EditCommand::Redo, Tool::None},
        {'Y', true, false, EditCommand::Redo, Tool::None},
        {'Z', false, false, EditCommand::None, Tool::None},
        {VK_RETURN, false, false, EditCommand::None, Tool::None},
    };
    for (const auto& c : cases) {
        const EditAction action = editActionForKey(c.key, c.ctrl, c.shift);
        EXPECT_EQ(action.command, c.command) << c.key << " ctrl " << c.ctrl << " shift " << c.shift;
        EXPECT_EQ(action.tool, c.tool) << c.key;
    }
    EXPECT_EQ(editActionForChar(L'[').command, EditCommand::Thinner);
    EXPECT_EQ(editActionForChar(L']').command, EditCommand::Wider);
    EXPECT_EQ(editActionForChar(L'r').command, EditCommand::None);
}

TEST(RegionCaptureToolbar, BesideTheSelectionWhereThereIsRoomInsideOtherwise) {
    const struct {
        const char* where;
        Box selection;
        int dpi;
    } cases[] = {
        {"room below", {300, 100, 900, 400}, 96},
        {"no room below", {300, 400, 900, 740}, 96},
        {"whole screen", {0, 0, 1024, 768}, 96},
        {"narrow at the left edge", {0, 300, 40, 340}, 96},
        {"room below at 150 %", {100, 100, 700, 400}, 144},
    };
    for (const auto& c : cases) {
        const Box bar = toolbarPlacement(c.selection, CANVAS, c.dpi);
        SCOPED_TRACE(c.where);
        EXPECT_EQ(intersection(bar, CANVAS), bar) << bar;
        const bool outside = bar.top >= c.selection.bottom || bar.bottom <= c.selection.top;
        const bool roomOutside = c.selection.bottom + bar.height() + 10 <= CANVAS.bottom ||
                                 c.selection.top - bar.height() - 10 >= CANVAS.top;
        EXPECT_EQ(outside, roomOutside) << bar;
        if (!outside) {
            EXPECT_EQ(intersection(bar, c.selection), bar) << bar;
        }
        // Clear of the grips, which reach 5 pixels past the selection.
        if (outside) {
            EXPECT_TRUE(intersection(bar, grown(c.selection, 5)).empty()) << bar;
        }
    }
    const Box bar = toolbarPlacement(Box{300, 100, 900, 400}, CANVAS, 96);
    EXPECT_EQ(bar.right, 900);  // right-aligned with the selection
    EXPECT_EQ(toolbarPlacement(Box{100, 100, 700, 400}, CANVAS, 192).width(), 2 * bar.width());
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
        const Box undo = toolbarButtonBox(bar, 9 + 6, dpi);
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
