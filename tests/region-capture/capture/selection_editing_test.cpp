#include "capture_fixture.h"

#include <string>
#include <vector>

namespace {

using RegionCaptureEditing = RegionCaptureFixture;

// One step of the user's: a key, a key with Shift, or a drag.
struct Step {
    enum Kind { Key, ShiftKey, Drag } kind;
    WORD key;
    POINT from, to;
};
Step key(WORD k) { return Step{Step::Key, k, {}, {}}; }
Step shiftKey(WORD k) { return Step{Step::ShiftKey, k, {}, {}}; }
Step drag(POINT from, POINT to) { return Step{Step::Drag, 0, from, to}; }

struct SelectionEdit {
    const char* name;
    const char* region;  // the box chosen from the start
    std::vector<Step> steps;
    RECT copied;         // what Enter then copies
};

const SelectionEdit EDITS[] = {
    {"ArrowKeysMoveByOnePixel", "250,200,60,40",
     {key(VK_RIGHT), key(VK_DOWN), key(VK_DOWN), key(VK_LEFT), key(VK_LEFT), key(VK_LEFT)}, {248, 202, 308, 242}},
    {"ShiftArrowsResizeFromTheRightAndBottomEdges", "250,200,60,40",
     {shiftKey(VK_RIGHT), shiftKey(VK_UP), shiftKey(VK_UP)}, {250, 200, 311, 238}},
    // Moved by 20,10 to 270,210 .. 329,249; then the bottom-right grip to 339,259.
    {"DraggingInsideMovesAndDraggingAGripResizes", "250,200,60,40",
     {drag({280, 220}, {300, 230}), drag({329, 249}, {339, 259})}, {270, 210, 340, 260}},
    {"ANewDragOutsideStartsOver", "250,200,60,40", {drag({400, 300}, {449, 339})}, {400, 300, 450, 340}},
};

class RegionCaptureSelectionEditing : public RegionCaptureFixture,
                                      public ::testing::WithParamInterface<SelectionEdit> {};

TEST_P(RegionCaptureSelectionEditing, EnterCopiesTheEditedBox) {
    const SelectionEdit& edit = GetParam();
    startTool(std::string("--region ") + edit.region);
    for (const Step& step : edit.steps) {
        if (step.kind == Step::Key) pressKey(step.key);
        if (step.kind == Step::ShiftKey) pressChord(VK_SHIFT, step.key);
        if (step.kind == Step::Drag) dragMouse(step.from, step.to);
    }
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, edit.copied));
}

INSTANTIATE_TEST_SUITE_P(Edits, RegionCaptureSelectionEditing, ::testing::ValuesIn(EDITS),
                         [](const ::testing::TestParamInfo<SelectionEdit>& info) { return info.param.name; });

TEST_F(RegionCaptureEditing, DoubleClickInsideTheSelectionCopies) {
    startTool("--region 250,200,60,40");
    moveMouseTo({270, 220});
    pressLeft();
    releaseLeft();
    pressLeft();
    releaseLeft();
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, RECT{250, 200, 310, 240}));
}

}  // namespace
