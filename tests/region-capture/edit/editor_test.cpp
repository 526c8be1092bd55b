#include <gtest/gtest.h>

#include "box_printing.h"

#include "edit/editor.h"

namespace {

const Box SELECTION{100, 100, 400, 300};

struct RegionCaptureEditor : ::testing::Test {
    AnnotationList list;
    Editor editor{list};

    void drag(Tool tool, Point from, Point to, bool shift = false) {
        editor.chooseTool(tool);
        ASSERT_TRUE(editor.press(from, SELECTION));
        editor.drag(Point{(from.x + to.x) / 2, (from.y + to.y) / 2}, shift);
        editor.release(to, shift);
    }
};

TEST_F(RegionCaptureEditor, ADragWithAToolAddsOneAnnotationInTheChosenColourAndWidth) {
    editor.chooseColour(3);
    editor.changeWidth(+2);
    drag(Tool::Ellipse, Point{150, 150}, Point{250, 200});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).tool, Tool::Ellipse);
    EXPECT_EQ(list.at(0).colour, PALETTE[3]);
    EXPECT_EQ(list.at(0).width, START_WIDTH + 2);
    EXPECT_EQ(list.at(0).to.x, 250);
    EXPECT_EQ(editor.draft(), nullptr);
}

TEST_F(RegionCaptureEditor, StartsInPureRedAndTheWidthStaysInItsRange) {
    EXPECT_EQ(editor.colour(), RGB(255, 0, 0));
    editor.changeWidth(-100);
    EXPECT_EQ(editor.width(), MIN_WIDTH);
    editor.changeWidth(+100);
    EXPECT_EQ(editor.width(), MAX_WIDTH);
}

TEST_F(RegionCaptureEditor, PressesOutsideTheSelectionOrWithoutAToolAreNotTheEditors) {
    EXPECT_FALSE(editor.press(Point{150, 150}, SELECTION));
    editor.chooseTool(Tool::Rectangle);
    EXPECT_FALSE(editor.press(Point{50, 150}, SELECTION));
    EXPECT_FALSE(editor.press(Point{400, 150}, SELECTION));  // just past the right edge
    EXPECT_EQ(list.count(), 0);
}

TEST_F(RegionCaptureEditor, DrawingStaysInsideTheSelectionAndShiftSquaresIt) {
    drag(Tool::Rectangle, Point{350, 250}, Point{900, 900});
    EXPECT_EQ(list.at(0).to.x, 399);
    EXPECT_EQ(list.at(0).to.y, 299);
    drag(Tool::Rectangle, Point{150, 150}, Point{200, 170}, true);
    EXPECT_EQ(list.at(1).to.y, 200);
}

TEST_F(RegionCaptureEditor, AClickWithAShapeDrawsNothingButPlacesAStepOrADot) {
    drag(Tool::Line, Point{150, 150}, Point{150, 150});
    EXPECT_EQ(list.count(), 0);
    editor.chooseTool(Tool::Step);
    ASSERT_TRUE(editor.press(Point{150, 150}, SELECTION));
    editor.release(Point{150, 150}, false);
    ASSERT_TRUE(editor.press(Point{200, 150}, SELECTION));
    editor.release(Point{200, 150}, false);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0).number, 1);
    EXPECT_EQ(list.at(1).number, 2);
    drag(Tool::Pen, Point{300, 150}, Point{300, 150});
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(2).pointCount, 1);
}

TEST_F(RegionCaptureEditor, TextIsTypedUntilEndedAndEscLeavesTextThenToolThenNothing) {
    editor.chooseTool(Tool::Text);
    ASSERT_TRUE(editor.press(Point{150, 150}, SELECTION));
    editor.release(Point{150, 150}, false);
    EXPECT_TRUE(editor.typing());
    for (wchar_t c : {L'截', L'图', L'x'}) editor.type(c);
    editor.text().eraseBefore();
    EXPECT_EQ(list.count(), 0);  // still being typed
    EXPECT_TRUE(editor.leaveTool());
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).charCount, 2);
    EXPECT_EQ(editor.tool(), Tool::Text);
    EXPECT_TRUE(editor.leaveTool());
    EXPECT_EQ(editor.tool(), Tool::None);
    EXPECT_FALSE(editor.leaveTool());
}

TEST_F(RegionCaptureEditor, UndoDuringTypingUndoesOneEditThenTheWholeTextAndRedoBringsItBack) {
    drag(Tool::Rectangle, Point{150, 150}, Point{200, 200});
    editor.chooseTool(Tool::Text);
    editor.press(Point{250, 250}, SELECTION);
    editor.type(L'a');
    editor.type(L'b');
    EXPECT_TRUE(editor.undo());
    EXPECT_TRUE(editor.typing());
    EXPECT_EQ(editor.draft()->charCount, 1);
    EXPECT_TRUE(editor.redo());
    EXPECT_EQ(editor.draft()->charCount, 2);
    EXPECT_TRUE(editor.undo());
    EXPECT_TRUE(editor.undo());
    EXPECT_TRUE(editor.typing());
    // At the text's start the next undo takes the text away, as typed, and
    // leaves the rectangle; redo brings the text back whole.
    EXPECT_TRUE(editor.undo());
    EXPECT_FALSE(editor.typing());
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).tool, Tool::Rectangle);
    EXPECT_TRUE(editor.redo());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).charCount, 2);
    EXPECT_EQ(list.chars(list.at(1))[1], L'b');
}

TEST_F(RegionCaptureEditor, UndoInATextWithNothingTypedRemovesOnlyTheText) {
    drag(Tool::Rectangle, Point{150, 150}, Point{200, 200});
    editor.chooseTool(Tool::Text);
    editor.press(Point{250, 250}, SELECTION);
    editor.undo();
    EXPECT_FALSE(editor.typing());
    EXPECT_EQ(list.count(), 1);
    EXPECT_FALSE(editor.canRedo());
}

TEST_F(RegionCaptureEditor, StartingOverHidesTheMarksAndANewMarkForgetsThem) {
    drag(Tool::Rectangle, Point{150, 150}, Point{200, 200});
    drag(Tool::Step, Point{250, 250}, Point{250, 250});
    editor.startOver();
    EXPECT_EQ(list.count(), 0);
    drag(Tool::Step, Point{150, 150}, Point{150, 150});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).number, 1);
    EXPECT_FALSE(list.canRedo());
}

TEST_F(RegionCaptureEditor, TheDraftsRepaintCoversWhereItWasAndWhereItIsNow) {
    editor.chooseTool(Tool::Rectangle);
    ASSERT_TRUE(editor.press(Point{100, 100}, SELECTION));
    Box boxes[MAX_DRAFT_BOXES];
    editor.drag(Point{300, 250}, false);
    editor.takeDraftDamage(boxes);
    editor.drag(Point{200, 150}, false);
    const int count = editor.takeDraftDamage(boxes);
    // The old right edge at x 298..300 and the new one at 198..200 are both repainted, the middle is not.
    auto covered = [&](Point p) {
        for (int i = 0; i < count; ++i)
            if (boxes[i].contains(p)) return true;
        return false;
    };
    EXPECT_TRUE(covered(Point{299, 200}));
    EXPECT_TRUE(covered(Point{199, 120}));
    EXPECT_FALSE(covered(Point{150, 130}));
    EXPECT_FALSE(covered(Point{250, 200}));
}

TEST_F(RegionCaptureEditor, AStrokeRepaintsOnlyItsNewSegment) {
    editor.chooseTool(Tool::Pen);
    ASSERT_TRUE(editor.press(Point{110, 110}, SELECTION));
    Box boxes[MAX_DRAFT_BOXES];
    editor.drag(Point{300, 110}, false);
    editor.takeDraftDamage(boxes);
    editor.drag(Point{300, 250}, false);
    const int count = editor.takeDraftDamage(boxes);
    ASSERT_EQ(count, 1);
    EXPECT_TRUE(boxes[0].contains(Point{300, 200}));
    EXPECT_FALSE(boxes[0].contains(Point{150, 110}));
}

}  // namespace
