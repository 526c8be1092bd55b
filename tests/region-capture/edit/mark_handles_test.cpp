#include <gtest/gtest.h>

#include "edit/mark_handles.h"

// Which mark a press takes hold of, and what a change makes of the history.

namespace {

Annotation mark(Tool tool, Point from, Point to) {
    Annotation a = {};
    a.tool = tool;
    a.width = 3;
    a.from = from;
    a.to = to;
    return a;
}

void add(AnnotationList& list, const Annotation& a) {
    ASSERT_TRUE(list.open(a));
    list.close();
}

struct HitCase {
    const char* name;
    Annotation mark;
    Point press;
    bool held;
};

class RegionCaptureMarkHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(RegionCaptureMarkHits, APressTakesHoldOnlyNearTheInk) {
    AnnotationList list;
    add(list, GetParam().mark);
    EXPECT_EQ(markAt(list, GetParam().press), GetParam().held ? 0 : -1);
}

const Annotation BOX = mark(Tool::Rectangle, {100, 100}, {199, 179});
const Annotation RING = mark(Tool::Ellipse, {100, 100}, {199, 179});
const Annotation DIAGONAL = mark(Tool::Line, {100, 100}, {200, 200});

INSTANTIATE_TEST_SUITE_P(
    Marks, RegionCaptureMarkHits,
    ::testing::Values(HitCase{"RectangleEdge", BOX, {101, 140}, true},
                      HitCase{"JustOutsideARectangle", BOX, {96, 140}, true},
                      HitCase{"InsideARectangle", BOX, {150, 140}, false},
                      HitCase{"EllipseOutline", RING, {150, 101}, true},
                      HitCase{"InsideAnEllipse", RING, {150, 140}, false},
                      HitCase{"EllipseCorner", RING, {101, 101}, false},
                      HitCase{"OnALine", DIAGONAL, {150, 152}, true},
                      HitCase{"BesideALine", DIAGONAL, {150, 170}, false},
                      HitCase{"PastALinesEnd", DIAGONAL, {215, 215}, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(RegionCaptureMarkChanges, AReplacementHidesTheOldMarkUntilUndoneAndTheNewestIsFoundFirst) {
    AnnotationList list;
    add(list, BOX);
    add(list, mark(Tool::Rectangle, {120, 120}, {220, 220}));
    Annotation moved = list.at(0);
    moved.from = Point{300, 300};
    moved.to = Point{350, 350};
    ASSERT_TRUE(list.replace(0, moved));
    EXPECT_FALSE(list.shown(0));
    EXPECT_TRUE(list.shown(2));
    EXPECT_EQ(markAt(list, Point{101, 140}), -1) << "the old place still takes hold";
    EXPECT_EQ(markAt(list, Point{300, 320}), 2);
    Annotation gone = {};
    ASSERT_TRUE(list.replace(1, gone));
    EXPECT_FALSE(list.shown(1));
    EXPECT_FALSE(list.shown(3));
    list.undo();
    list.undo();
    EXPECT_TRUE(list.shown(0));
    EXPECT_TRUE(list.shown(1));
}

TEST(RegionCaptureMarkChanges, AHandleMovesItsCornerAndTheOppositeStays) {
    Annotation a = BOX;
    Point handles[MAX_HANDLES];
    ASSERT_EQ(markHandles(a, handles), 4);
    EXPECT_EQ(handleAt(a, Point{199, 100}), 3);
    reshaped(a, BOX, 3, Point{250, 90});
    EXPECT_EQ(a.from.x, 100);
    EXPECT_EQ(a.from.y, 90);
    EXPECT_EQ(a.to.x, 250);
    EXPECT_EQ(a.to.y, 179);
    EXPECT_EQ(markHandles(mark(Tool::Text, {0, 0}, {0, 0}), handles), 0);
}

TEST(RegionCaptureMarkChanges, StepsGoOnFromTheHighestShownNumber) {
    AnnotationList list;
    for (int i = 0; i < 3; ++i) {
        Annotation step = mark(Tool::Step, {10 * i, 0}, {10 * i, 0});
        step.number = list.nextStepNumber();
        add(list, step);
    }
    Annotation gone = {};
    ASSERT_TRUE(list.replace(1, gone));
    EXPECT_EQ(list.nextStepNumber(), 4);
}

}  // namespace
