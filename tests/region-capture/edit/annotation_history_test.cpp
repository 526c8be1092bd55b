#include <gtest/gtest.h>

#include "edit/annotations.h"

namespace {

Annotation shape(Tool tool, int x) {
    Annotation a = {};
    a.tool = tool;
    a.colour = RGB(255, 0, 0);
    a.width = 3;
    a.from = Point{x, 10};
    a.to = Point{x + 20, 30};
    return a;
}

void add(AnnotationList& list, Tool tool, int x) {
    Annotation a = shape(tool, x);
    if (tool == Tool::Step) a.number = list.nextStepNumber();
    ASSERT_TRUE(list.open(a));
    list.close();
}

TEST(RegionCaptureUndoList, UndoAndRedoWalkBackAndForthThroughEveryAnnotation) {
    AnnotationList list;
    for (int i = 0; i < 200; ++i) add(list, Tool::Rectangle, i);
    for (int i = 200; i > 0; --i) {
        ASSERT_TRUE(list.undo());
        EXPECT_EQ(list.count(), i - 1);
    }
    EXPECT_FALSE(list.undo());
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(list.redo());
    EXPECT_FALSE(list.redo());
    EXPECT_EQ(list.at(199).from.x, 199);
}

TEST(RegionCaptureUndoList, ANewAnnotationAfterUndoForgetsWhatWasUndone) {
    AnnotationList list;
    add(list, Tool::Rectangle, 1);
    add(list, Tool::Ellipse, 2);
    add(list, Tool::Line, 3);
    list.undo();
    list.undo();
    add(list, Tool::Arrow, 4);
    EXPECT_EQ(list.count(), 2);
    EXPECT_FALSE(list.canRedo());
    EXPECT_EQ(list.at(1).tool, Tool::Arrow);
    EXPECT_NE(list.at(1).serial, 0u);
}

TEST(RegionCaptureUndoList, StrokePointsAndTextSurviveUndoRedoAndAreDroppedWithTheirAnnotation) {
    AnnotationList list;
    ASSERT_TRUE(list.open(shape(Tool::Pen, 0)));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(list.addPoint(Point{i, i * 2}));
    list.close();
    ASSERT_TRUE(list.open(shape(Tool::Text, 0)));
    for (wchar_t c : {L'中', L'文', wchar_t(0xD83D), wchar_t(0xDE00)}) ASSERT_TRUE(list.addChar(c));
    list.removeChars(2, 2);
    list.close();
    EXPECT_EQ(list.at(1).charCount, 2);
    EXPECT_EQ(list.chars(list.at(1))[1], L'文');
    list.undo();
    list.undo();
    list.redo();
    EXPECT_EQ(list.points(list.at(0))[4].y, 8);
    // A new stroke reuses the room of the forgotten text; the first stroke is untouched.
    ASSERT_TRUE(list.open(shape(Tool::Marker, 0)));
    ASSERT_TRUE(list.addPoint(Point{77, 77}));
    list.close();
    EXPECT_EQ(list.at(1).pointCount, 1);
    EXPECT_EQ(list.points(list.at(1))[0].x, 77);
    EXPECT_EQ(list.points(list.at(0))[4].x, 4);
}

TEST(RegionCaptureUndoList, AnEmptyTextIsNotKeptAndAnOpenAnnotationBlocksUndo) {
    AnnotationList list;
    add(list, Tool::Rectangle, 1);
    ASSERT_TRUE(list.open(shape(Tool::Text, 5)));
    EXPECT_FALSE(list.canUndo());
    list.close();
    EXPECT_EQ(list.count(), 1);
    EXPECT_FALSE(list.isOpen());
    EXPECT_TRUE(list.canUndo());
}

TEST(RegionCaptureUndoList, StepsCountUpFromTheStepsShown) {
    AnnotationList list;
    EXPECT_EQ(list.nextStepNumber(), 1);
    add(list, Tool::Step, 1);
    add(list, Tool::Rectangle, 2);
    add(list, Tool::Step, 3);
    EXPECT_EQ(list.nextStepNumber(), 3);
    list.undo();
    list.undo();
    EXPECT_EQ(list.nextStepNumber(), 2);
}

}  // namespace
