#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "capture/scene.h"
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

TEST(RegionCaptureLayout, DecorationsCoverEverythingASceneDrawsOverThePicture) {
    Scene scene = {};
    scene.canvas = CANVAS;
    scene.hasSelection = true;
    scene.selection = Box{100, 100, 300, 200};
    scene.showGrips = true;
    scene.selectionDpi = scene.pointerDpi = 96;
    scene.colourText = NARROW_TEXT;
    Box boxes[MAX_DECORATIONS];
    const int count = decorationsOf(scene, boxes);
    // Every grip and the border around the selection lie in the boxes; the inside, away from them, does not.
    Box drawn[GRIP_COUNT + OUTLINE_STRIPS];
    gripBoxes(scene.selection, 96, drawn);
    outlineStrips(grown(scene.selection, 1), 1, drawn + GRIP_COUNT);
    for (const Box& part : drawn) {
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x) {
                bool covered = false;
                for (int i = 0; i < count; ++i) covered |= boxes[i].contains(Point{x, y});
                EXPECT_TRUE(covered) << "a drawn pixel at " << x << "," << y << " is left out";
            }
    }
    for (int i = 0; i < count; ++i) EXPECT_FALSE(boxes[i].contains(Point{200, 150})) << "the inside is repainted";

    scene.hasSelection = false;
    scene.showPointerAids = true;
    scene.pointer = Point{500, 400};
    const int aids = decorationsOf(scene, boxes);
    bool crossesRow = false, crossesColumn = false;
    for (int i = 0; i < aids; ++i) {
        crossesRow |= boxes[i] == Box{0, 400, 1024, 401};
        crossesColumn |= boxes[i] == Box{500, 0, 501, 768};
    }
    EXPECT_TRUE(crossesRow && crossesColumn);
}

}  // namespace

namespace {

struct BatchCase {
    const char* name;
    Box first, next;
    bool joined;
};

// Parts painted near each other reach the screen together; a part whose
// joint box with those before would be mostly unpainted goes on its own.
const BatchCase BATCHES[] = {
    {"a line's next piece, just below", {500, 0, 501, 300}, {500, 300, 501, 420}, true},
    {"two boxes side by side", {100, 100, 200, 160}, {200, 100, 260, 160}, true},
    {"a wide box's left and right edges", {100, 100, 101, 700}, {900, 100, 901, 700}, false},
    {"a row across the screen, then a grip far below it", {0, 100, 1024, 101}, {600, 700, 607, 707}, false},
    {"two small parts a little apart", {10, 10, 20, 20}, {40, 40, 50, 50}, true},
};

TEST(RegionCaptureLayout, PaintedPartsReachTheScreenTogetherOnlyWhenNearEachOther) {
    for (const BatchCase& c : BATCHES) {
        ScreenBatch batch = {};
        EXPECT_TRUE(batch.join(c.first)) << c.name << ": an empty batch takes any part";
        EXPECT_EQ(batch.join(c.next), c.joined) << c.name;
        const Box both[2] = {c.first, c.next};
        EXPECT_TRUE(batch.bounds == (c.joined ? unionOf(both, 2) : c.first))
            << c.name << ": a part left out leaves the batch as it was";
    }
}

struct BatchingCase {
    const char* name;
    std::vector<Box> parts;
    std::vector<int> batchOf;
};

// A region hands its boxes over row by row: parts of columns far apart
// come interleaved, and each column still goes to the screen in one batch.
const BatchingCase BATCHINGS[] = {
    {"two far columns, row by row",
     {{100, 0, 101, 100}, {900, 0, 903, 100}, {100, 100, 101, 200}, {900, 100, 903, 200}, {100, 200, 101, 300}},
     {0, 1, 0, 1, 0}},
    {"a row, a grip far below it, the row's next piece",
     {{0, 100, 500, 101}, {600, 700, 607, 707}, {500, 100, 1024, 101}},
     {0, 1, 0}},
    {"parts side by side", {{10, 10, 20, 20}, {20, 10, 30, 20}, {30, 10, 40, 20}}, {0, 0, 0}},
    {"corners of the screen", {{0, 0, 20, 20}, {1004, 0, 1024, 20}, {0, 748, 20, 768}, {1004, 748, 1024, 768}},
     {0, 1, 2, 3}},
    {"nothing to show", {}, {}},
};

TEST(RegionCaptureLayout, ThePartsOfARepaintGoToTheScreenInBatchesOfNearParts) {
    for (const BatchingCase& c : BATCHINGS) {
        std::vector<int> batchOf(c.parts.size(), -1);
        const int batches = screenBatches(c.parts.data(), static_cast<int>(c.parts.size()), batchOf.data());
        EXPECT_EQ(batchOf, c.batchOf) << c.name;
        EXPECT_EQ(batches, c.batchOf.empty() ? 0 : *std::max_element(c.batchOf.begin(), c.batchOf.end()) + 1)
            << c.name;
    }
}

}  // namespace
