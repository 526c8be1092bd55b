#include <gtest/gtest.h>

#include "edit/annotated_picture.h"
#include "edit/editor.h"

// Marks as drawn into the picture: slanted and curved edges blend with what
// lies beneath, and a numbered step shows on its own colour.

namespace {

constexpr int WIDTH = 200, HEIGHT = 140;
const Box SELECTION{0, 0, WIDTH, HEIGHT};

struct UniformPicture {
    Picture frozen;
    AnnotationList list;
    Editor editor{list};
    AnnotatedPicture annotated{frozen};

    void fill(unsigned colour) {
        ASSERT_TRUE(frozen.create(WIDTH, HEIGHT));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) frozen.row(y)[x] = colour;
        ASSERT_TRUE(annotated.prepare());
    }
    void draw(Tool tool, std::initializer_list<Point> points) {
        editor.chooseTool(tool);
        const Point* p = points.begin();
        ASSERT_TRUE(editor.press(p[0], SELECTION));
        for (size_t i = 1; i < points.size(); ++i) editor.drag(p[i], false);
        editor.release(p[points.size() - 1], false);
        Box changed[MAX_ANNOTATION_BOXES];
        annotated.update(list, changed);
        GdiFlush();
    }
    unsigned at(int x, int y) const { return annotated.picture().row(y)[x] & 0xFFFFFF; }
};

TEST(RegionCaptureSmoothMarks, SlantedAndCurvedMarksBlendTheirEdges) {
    const struct {
        const char* name;
        Tool tool;
        std::initializer_list<Point> points;
    } cases[] = {
        {"line", Tool::Line, {{20, 20}, {170, 110}}},
        {"arrow", Tool::Arrow, {{20, 110}, {170, 30}}},
        {"ellipse", Tool::Ellipse, {{30, 20}, {170, 120}}},
        {"pen", Tool::Pen, {{20, 20}, {80, 100}, {160, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UniformPicture picture;
        picture.fill(0x000000);
        picture.draw(c.tool, c.points);
        ASSERT_EQ(picture.list.count(), 1);
        int full = 0, between = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const unsigned pixel = picture.at(x, y);
                if (pixel == 0xFF0000) ++full;
                else if (pixel != 0) {
                    ++between;
                    // A blend of red over black is a darker red, nothing else.
                    ASSERT_EQ(pixel & 0x00FFFF, 0u) << x << "," << y;
                }
            }
        EXPECT_GT(full, 100);
        EXPECT_GT(between, 60) << "the edges are jagged";
    }
}

TEST(RegionCaptureSmoothMarks, AStepIsOutlinedSoThatItShowsOnItsOwnColour) {
    const struct {
        unsigned background;
        COLORREF step;
        unsigned outline;
    } cases[] = {
        {0xFF0000, RGB(255, 0, 0), 0xFFFFFF},
        {0xFFD600, RGB(255, 214, 0), 0x000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        UniformPicture picture;
        picture.fill(c.background);
        for (int i = 0; i < PALETTE_SIZE; ++i)
            if (PALETTE[i] == c.step) picture.editor.chooseColour(i);
        picture.draw(Tool::Step, {{100, 70}});
        const int r = stepDiameter(START_WIDTH) / 2;
        // Just inside the left, right, top and bottom of the circle: its outline.
        for (Point p : {Point{101 - r, 70}, Point{98 + r, 70}, Point{100, 71 - r}, Point{100, 68 + r}})
            EXPECT_EQ(picture.at(p.x, p.y), c.outline) << p.x << "," << p.y;
        // Inside the outline the step's own colour, and the background outside.
        EXPECT_EQ(picture.at(100 - r + 4, 70), c.background);
        EXPECT_EQ(picture.at(100 - r - 3, 70), c.background);
    }
}

}  // namespace
