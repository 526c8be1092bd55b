#include <gtest/gtest.h>

#include "edit/annotation_painting.h"
#include "edit/editor.h"
#include "edit/mark_handles.h"
#include "edit/shape_constraints.h"
#include "edit/toolbar_layout.h"
#include "base/texts.h"

// What each tool's row in the list of drawing tools makes of a mark: its
// thickness from the chosen width, its handles, what Shift does, and its
// toolbar button.

namespace {

TEST(RegionCaptureDrawingTools, EachToolTurnsTheWidthIntoItsOwnThickness) {
    const struct {
        Tool tool;
        int width, thickness;
    } cases[] = {
        {Tool::Rectangle, START_WIDTH, 3}, {Tool::Ellipse, START_WIDTH, 3}, {Tool::Arrow, START_WIDTH, 3},
        {Tool::Line, START_WIDTH, 3},      {Tool::Pen, MAX_WIDTH, 20},
        {Tool::Marker, START_WIDTH, 18},   {Tool::Marker, MIN_WIDTH, 10},  // broad: 4 × width + 6
        {Tool::Text, START_WIDTH, 20},     {Tool::Text, MAX_WIDTH, 88},    // the letters: 4 × width + 8
        {Tool::Mosaic, START_WIDTH, 10},   {Tool::Mosaic, MAX_WIDTH, 44},  // the blocks: 2 × width + 4
        // 38 pixels across at the start width, 4 more for each step of the width.
        {Tool::Step, START_WIDTH, 38},     {Tool::Step, START_WIDTH + 1, 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markThickness(c.tool, c.width), c.thickness) << int(c.tool) << " at width " << c.width;
}

TEST(RegionCaptureDrawingTools, BoxesHaveFourHandlesAndGoSquareLinesTwoAndTurnByStepsOthersOnlyMove) {
    const Point anchor{100, 100}, pointer{150, 120};
    const Point square{150, 150}, level{150, 100};
    const struct {
        Tool tool;
        int handles;
        Point shifted;  // where a drag from anchor to pointer ends with Shift held
    } cases[] = {
        {Tool::Rectangle, 4, square}, {Tool::Ellipse, 4, square}, {Tool::Mosaic, 4, square},
        {Tool::Arrow, 2, level},      {Tool::Line, 2, level},     {Tool::Pen, 0, pointer},
        {Tool::Marker, 0, pointer},   {Tool::Text, 0, pointer},   {Tool::Step, 0, pointer},
    };
    for (const auto& c : cases) {
        Annotation mark = {};
        mark.tool = c.tool;
        mark.from = anchor;
        mark.to = pointer;
        Point handles[MAX_HANDLES];
        EXPECT_EQ(markHandles(mark, handles), c.handles) << int(c.tool);
        const Point end = constrainedEnd(c.tool, anchor, pointer);
        EXPECT_EQ(end.x, c.shifted.x) << int(c.tool);
        EXPECT_EQ(end.y, c.shifted.y) << int(c.tool);
    }
}

TEST(RegionCaptureDrawingTools, TheToolbarBeginsWithEachToolsButtonInTheListsOrderWithItsPictureAndTooltip) {
    const struct {
        Tool tool;
        int picture;  // its place in the toolbar's strip
        const wchar_t* tip;
    } cases[] = {
        {Tool::Rectangle, 0, L"Rectangle (R)"}, {Tool::Ellipse, 1, L"Ellipse (E)"}, {Tool::Arrow, 2, L"Arrow (A)"},
        {Tool::Line, 3, L"Line (L)"},           {Tool::Pen, 4, L"Pen (P)"},         {Tool::Marker, 5, L"Marker (M)"},
        {Tool::Text, 6, L"Text (T)"},           {Tool::Mosaic, 7, L"Mosaic (B)"},
        {Tool::Step, 8, L"Numbered steps (N)"},
    };
    const Texts& english = textsFor(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    const int tools = sizeof cases / sizeof cases[0];
    for (int i = 0; i < tools; ++i) {
        const ToolbarButton button = TOOLBAR_BUTTONS[i];
        EXPECT_EQ(button.action, ToolbarAction::ChooseTool) << i;
        EXPECT_EQ(static_cast<Tool>(button.value), cases[i].tool) << i;
        EXPECT_EQ(button.picture, cases[i].picture) << i;
        EXPECT_STREQ(english.toolbarTips[toolbarTip(i)], cases[i].tip) << i;
    }
    // The palette, the commands and their tooltips follow.
    for (int i = tools; i < TOOLBAR_BUTTON_COUNT; ++i) {
        EXPECT_NE(TOOLBAR_BUTTONS[i].action, ToolbarAction::ChooseTool) << i;
        EXPECT_EQ(toolbarTip(i), i);
    }
    EXPECT_STREQ(english.toolbarTips[toolbarTip(tools)], L"Red");
}

}  // namespace
