#include <gtest/gtest.h>

#include "capture/frame.h"
#include "capture/magnifier_layout.h"

namespace {

const Box CANVAS{0, 0, 1024, 768};
const TextSize NARROW_TEXT{90, 16};  // narrower than the enlarged pixels

TEST(RegionCaptureLayout, MagnifierStaysOnTheCanvasNextToThePointer) {
    const Box sized = magnifierLayout(Point{300, 300}, CANVAS, 96, NARROW_TEXT).box;
    const int width = sized.width(), height = sized.height();
    const struct {
        const char* where;
        Point pointer;
        Point topLeft;
    } cases[] = {
        {"middle", {300, 300}, {300 + MAGNIFIER_GAP, 300 + MAGNIFIER_GAP}},
        {"right edge", {1020, 300}, {1020 - MAGNIFIER_GAP - width, 300 + MAGNIFIER_GAP}},
        {"bottom edge", {300, 760}, {300 + MAGNIFIER_GAP, 760 - MAGNIFIER_GAP - height}},
        {"bottom-right corner", {1023, 767}, {1023 - MAGNIFIER_GAP - width, 767 - MAGNIFIER_GAP - height}},
    };
    for (const auto& c : cases) {
        const Box box = magnifierLayout(c.pointer, CANVAS, 96, NARROW_TEXT).box;
        EXPECT_EQ(box.left, c.topLeft.x) << c.where;
        EXPECT_EQ(box.top, c.topLeft.y) << c.where;
        EXPECT_FALSE(box.contains(c.pointer)) << c.where;
        EXPECT_TRUE(intersection(box, CANVAS) == box) << c.where;
    }
}

TEST(RegionCaptureLayout, ColourTexts) {
    wchar_t decimal[32], hex[16];
    colourTexts(0x0A0BFF, decimal, hex);
    EXPECT_STREQ(decimal, L"RGB(10, 11, 255)");
    EXPECT_STREQ(hex, L"#0A0BFF");
}

TEST(RegionCaptureLayout, ReadoutGoesAboveOrInsideWhenThereIsNoRoom) {
    const Box above = readoutBox(Box{100, 100, 300, 200}, CANVAS, 96);
    EXPECT_LE(above.bottom, 100);
    const Box inside = readoutBox(Box{100, 0, 300, 768}, CANVAS, 96);
    EXPECT_GE(inside.top, 0);
    const Box atRight = readoutBox(Box{1000, 100, 1024, 200}, CANVAS, 96);
    EXPECT_LE(atRight.right, 1024);
}

TEST(RegionCaptureLayout, DecorationsCoverEverythingAFrameDrawsOverThePicture) {
    Frame frame = {};
    frame.canvas = CANVAS;
    frame.hasSelection = true;
    frame.selection = Box{100, 100, 300, 200};
    frame.showGrips = true;
    frame.selectionDpi = frame.pointerDpi = 96;
    frame.colourText = NARROW_TEXT;
    Box boxes[MAX_DECORATIONS];
    const int count = decorationsOf(frame, boxes);
    // The selection with its border and grips must be repainted when it changes.
    bool coversSelection = false;
    for (int i = 0; i < count; ++i)
        coversSelection |= intersection(boxes[i], grown(frame.selection, GRIP_SIZE / 2 + 1)) ==
                           grown(frame.selection, GRIP_SIZE / 2 + 1);
    EXPECT_TRUE(coversSelection);

    frame.hasSelection = false;
    frame.showPointerAids = true;
    frame.pointer = Point{500, 400};
    const int aids = decorationsOf(frame, boxes);
    bool crossesRow = false, crossesColumn = false;
    for (int i = 0; i < aids; ++i) {
        crossesRow |= boxes[i] == Box{0, 400, 1024, 401};
        crossesColumn |= boxes[i] == Box{500, 0, 501, 768};
    }
    EXPECT_TRUE(crossesRow && crossesColumn);
}

}  // namespace
