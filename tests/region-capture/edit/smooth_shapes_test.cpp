#include <gtest/gtest.h>

#include "edit/smooth_shapes.h"

// The shares of pixels that smooth shapes cover: exact where an edge runs
// along the pixel grid, partial where it crosses pixels, and one share per
// pixel where parts of a mark meet.

namespace {

const Box AREA{-5, -5, 60, 60};

struct Sample {
    Point p;
    unsigned low, high;  // the share lies within
};

constexpr unsigned FULL = 255;

void expectShares(const SmoothShapes& shapes, std::initializer_list<Sample> samples) {
    for (const Sample& s : samples)
        EXPECT_TRUE(shapes.share(s.p) >= s.low && shapes.share(s.p) <= s.high)
            << "at " << s.p.x << "," << s.p.y << ": " << shapes.share(s.p) << " not in " << s.low << ".." << s.high;
}

TEST(RegionCaptureSmoothShapes, StrokesAreExactAlongTheGridAndPartialAcrossIt) {
    const struct {
        const char* name;
        Point from, to;
        int width;
        std::initializer_list<Sample> samples;
    } cases[] = {
        {"level, 3 wide", {10, 10}, {30, 10}, 3,
         {{{20, 9}, FULL, FULL}, {{20, 10}, FULL, FULL}, {{20, 11}, FULL, FULL}, {{20, 8}, 0, 0}, {{20, 12}, 0, 0}}},
        {"upright, 1 wide", {5, 5}, {5, 20}, 1, {{{5, 12}, FULL, FULL}, {{4, 12}, 0, 0}, {{6, 12}, 0, 0}}},
        {"round ends", {10, 10}, {30, 10}, 3, {{{9, 9}, 120, 170}, {{31, 11}, 120, 170}, {{8, 10}, 0, 0}, {{9, 10}, FULL, FULL}}},
        {"diagonal, 1 wide", {0, 0}, {20, 20}, 1, {{{10, 10}, FULL, FULL}, {{11, 10}, 60, 90}, {{12, 10}, 0, 0}}},
        {"a lone point", {30, 30}, {30, 30}, 1, {{{30, 30}, FULL, FULL}, {{31, 30}, 0, 0}, {{30, 29}, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmoothShapes shapes;
        shapes.start(AREA);
        shapes.addStroke(c.from, c.to, c.width);
        expectShares(shapes, c.samples);
    }
}

TEST(RegionCaptureSmoothShapes, ARingLiesInsideItsBoxAndIsSmoothWhereItCurves) {
    SmoothShapes shapes;
    shapes.start(AREA);
    const Box box{0, 0, 41, 41};
    shapes.addRing(box, 3);
    expectShares(shapes, {{{0, 20}, FULL, FULL}, {{2, 20}, FULL, FULL}, {{3, 20}, 0, 0}, {{40, 20}, FULL, FULL},
                          {{20, 0}, FULL, FULL}, {{20, 40}, FULL, FULL}, {{20, 20}, 0, 0}, {{10, 10}, 0, 0}});
    int partial = 0;
    for (int y = -5; y < 60; ++y)
        for (int x = -5; x < 60; ++x) {
            const unsigned s = shapes.share(Point{x, y});
            if (s > 0 && s < FULL) ++partial;
            if (s) EXPECT_TRUE(box.contains(Point{x, y})) << x << "," << y << " outside the box";
        }
    EXPECT_GT(partial, 40) << "the curve is not smoothed";
}

TEST(RegionCaptureSmoothShapes, AThickRingFillsTheEllipse) {
    SmoothShapes shapes;
    shapes.start(AREA);
    shapes.addRing(Box{0, 0, 21, 21}, 21);
    expectShares(shapes, {{{10, 10}, FULL, FULL}, {{5, 10}, FULL, FULL}, {{0, 0}, 0, 60}});
}

TEST(RegionCaptureSmoothShapes, ATriangleIsFullInsideAndHalfOnItsSlantedEdge) {
    SmoothShapes shapes;
    shapes.start(AREA);
    const POINT corners[3] = {{10, 10}, {30, 10}, {10, 30}};
    shapes.addTriangle(corners);
    expectShares(shapes, {{{12, 12}, FULL, FULL}, {{20, 20}, 110, 145}, {{25, 25}, 0, 0}, {{20, 8}, 0, 0}});
}

TEST(RegionCaptureSmoothShapes, WherePartsMeetAPixelTakesTheLargestShareOnce) {
    // A stroke drawn as two segments covers exactly what one segment covers.
    SmoothShapes whole, parts;
    whole.start(AREA);
    parts.start(AREA);
    whole.addStroke(Point{2, 3}, Point{42, 33}, 4);
    parts.addStroke(Point{2, 3}, Point{22, 18}, 4);
    parts.addStroke(Point{22, 18}, Point{42, 33}, 4);
    for (int y = -5; y < 60; ++y)
        for (int x = -5; x < 60; ++x)
            ASSERT_NEAR(parts.share(Point{x, y}), whole.share(Point{x, y}), 1.0) << x << "," << y;
    // And blended, the joint shows no darker knot.
    Picture one, two;
    ASSERT_TRUE(one.create(60, 60));
    ASSERT_TRUE(two.create(60, 60));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) one.row(y)[x] = two.row(y)[x] = 0;
    whole.blendInto(one, 0xFFFFFF);
    parts.blendInto(two, 0xFFFFFF);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_NEAR(int(two.row(y)[x] & 0xFF), int(one.row(y)[x] & 0xFF), 1) << x << "," << y;
}

TEST(RegionCaptureSmoothShapes, OnlyTheAreaIsCoveredAndBlendedBySharesOnce) {
    Picture picture;
    ASSERT_TRUE(picture.create(40, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) picture.row(y)[x] = 0x000000;
    SmoothShapes shapes;
    shapes.start(Box{10, 5, 30, 15});
    shapes.addStroke(Point{-100, 10}, Point{100, 10}, 1);  // reaches far past the area
    shapes.addStroke(Point{-100, 0}, Point{100, 20}, 1);
    shapes.blendInto(picture, 0xFFFFFF);
    int grey = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const unsigned pixel = picture.row(y)[x] & 0xFFFFFF;
            const bool inArea = x >= 10 && x < 30 && y >= 5 && y < 15;
            if (!inArea) ASSERT_EQ(pixel, 0u) << x << "," << y;
            if (inArea && y == 10) ASSERT_EQ(pixel, 0xFFFFFFu) << x;
            // Grey pixels are grey alike in all three channels, by their share.
            if (pixel != 0 && pixel != 0xFFFFFF) {
                ++grey;
                EXPECT_EQ(pixel & 0xFF, shapes.share(Point{x, y}));
                EXPECT_EQ(pixel >> 16, pixel & 0xFF);
            }
        }
    EXPECT_GT(grey, 5);
}

}  // namespace
