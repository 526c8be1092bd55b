#include <gtest/gtest.h>

#include <vector>

#include "box_printing.h"

#include "edit/annotated_picture.h"
#include "edit/editor.h"
#include "edit/pixel_effects.h"

namespace {

constexpr int WIDTH = 240, HEIGHT = 160;
const Box SELECTION{10, 10, 230, 150};
constexpr unsigned RED = 0xFF0000;

unsigned patternAt(int x, int y) { return (x * 7 & 0xFF) | (y * 5 & 0xFF) << 8 | ((x + y) & 0x3F) << 16; }

// A frozen picture of known pixels, the editor, and the picture it draws on.
struct RegionCapturePainting : ::testing::Test {
    Picture frozen;
    AnnotationList list;
    Editor editor{list};
    AnnotatedPicture annotated{frozen};

    void SetUp() override {
        ASSERT_TRUE(frozen.create(WIDTH, HEIGHT));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) frozen.row(y)[x] = uniform_ ? uniform_ : patternAt(x, y);
        ASSERT_TRUE(annotated.prepare());
    }

    unsigned uniform_ = 0;  // one colour everywhere instead of the pattern

    void draw(Tool tool, std::initializer_list<Point> points, bool shift = false) {
        editor.chooseTool(tool);
        const Point* p = points.begin();
        ASSERT_TRUE(editor.press(p[0], SELECTION));
        for (size_t i = 1; i < points.size(); ++i) editor.drag(p[i], shift);
        editor.release(p[points.size() - 1], shift);
        editor.endText();
        update();
    }
    void type(Point at, const wchar_t* text) {
        editor.chooseTool(Tool::Text);
        ASSERT_TRUE(editor.press(at, SELECTION));
        editor.release(at, false);
        for (; *text; ++text) editor.type(*text);
        editor.endText();
        update();
    }
    void update() {
        Box changed[MAX_ANNOTATION_BOXES];
        annotated.update(list, changed);
        GdiFlush();
    }

    unsigned at(int x, int y) const { return annotated.picture().row(y)[x] & 0xFFFFFF; }
    std::vector<unsigned> snapshot() const {
        std::vector<unsigned> pixels;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) pixels.push_back(at(x, y));
        return pixels;
    }
    // Pixels that differ from the frozen picture.
    std::vector<Point> changedPixels() const {
        std::vector<Point> changed;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (at(x, y) != (frozen.row(y)[x] & 0xFFFFFF)) changed.push_back(Point{x, y});
        return changed;
    }
};

TEST_F(RegionCapturePainting, ARectanglesEdgesArePureRedAndNothingElseChanges) {
    draw(Tool::Rectangle, {{20, 30}, {60, 60}, {119, 89}});
    const Box box{20, 30, 120, 90};
    const Box inner = grown(box, -START_WIDTH);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const bool edge = box.contains(Point{x, y}) && !inner.contains(Point{x, y});
            ASSERT_EQ(at(x, y), edge ? RED : patternAt(x, y)) << x << "," << y;
        }
}

// A repaint paints a mark through one box of the screen at a time: nothing
// of the mark may land outside the box it is given.
TEST_F(RegionCapturePainting, EveryToolPaintsOnlyInsideTheBoxItIsGiven) {
    const struct {
        const char* name;
        Tool tool;
        std::initializer_list<Point> points;
    } cases[] = {
        {"rectangle", Tool::Rectangle, {{30, 30}, {200, 120}}}, {"ellipse", Tool::Ellipse, {{30, 30}, {200, 120}}},
        {"line", Tool::Line, {{30, 30}, {200, 120}}},           {"arrow", Tool::Arrow, {{30, 30}, {200, 120}}},
        {"pen", Tool::Pen, {{30, 30}, {120, 120}, {200, 30}}},  {"step", Tool::Step, {{120, 80}}},
        {"marker", Tool::Marker, {{30, 60}, {200, 60}}},        {"mosaic", Tool::Mosaic, {{30, 30}, {200, 120}}},
    };
    constexpr unsigned BLANK = 0x123456;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.undo();  // each case on its own
        draw(c.tool, c.points);
        ASSERT_EQ(list.count(), 1);
        const Box bounds = annotationBounds(list.at(0), list);
        const Box clip{bounds.left, bounds.top, (bounds.left + bounds.right) / 2, bounds.bottom};
        Picture target;
        ASSERT_TRUE(target.create(WIDTH, HEIGHT));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) target.row(y)[x] = BLANK;
        paintAnnotation(list.at(0), list, target, frozen, clip);
        GdiFlush();
        int inside = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const bool changed = (target.row(y)[x] & 0xFFFFFF) != BLANK;
                if (!clip.contains(Point{x, y})) {
                    ASSERT_FALSE(changed) << x << "," << y << " outside " << clip;
                }
                inside += changed;
            }
        EXPECT_GT(inside, 0) << "nothing painted inside the box";
    }
}

TEST_F(RegionCapturePainting, EachToolDrawsWhereItWasDrawnAndOnlyInsideWhatItRepaints) {
    const struct {
        const char* name;
        Tool tool;
        std::initializer_list<Point> points;
        Point inked;      // a pixel that must now be the colour
        Point untouched;  // a pixel near it that must not change
    } cases[] = {
        {"ellipse", Tool::Ellipse, {{40, 40}, {140, 100}}, {41, 70}, {90, 70}},
        {"line", Tool::Line, {{30, 120}, {200, 120}}, {115, 120}, {115, 110}},
        {"arrow", Tool::Arrow, {{30, 30}, {200, 30}}, {195, 30}, {195, 45}},
        // Only the arrow has a head, beside its shaft near the tip.
        {"arrow's head", Tool::Arrow, {{30, 30}, {200, 30}}, {190, 33}, {150, 33}},
        {"line's end", Tool::Line, {{30, 30}, {200, 30}}, {190, 30}, {190, 33}},
        {"pen", Tool::Pen, {{30, 30}, {100, 80}, {180, 30}}, {100, 80}, {100, 60}},
        {"step", Tool::Step, {{120, 80}}, {120, 70}, {120, 100}},  // inside its outline
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.undo();  // each case on its own
        draw(c.tool, c.points);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(at(c.inked.x, c.inked.y), RED);
        EXPECT_EQ(at(c.untouched.x, c.untouched.y), patternAt(c.untouched.x, c.untouched.y));
        const Box bounds = annotationBounds(list.at(0), list);
        for (const Point& p : changedPixels())
            ASSERT_TRUE(bounds.contains(p)) << p.x << "," << p.y << " outside " << bounds;
    }
}

struct RegionCaptureGreyPainting : RegionCapturePainting {
    void SetUp() override {
        uniform_ = 0x808080;
        RegionCapturePainting::SetUp();
    }
};

TEST_F(RegionCaptureGreyPainting, TheMarkerIsTranslucentAndBlendsOnceWhereItCrossesItself) {
    // Across, back, and across again over the same row.
    draw(Tool::Marker, {{30, 60}, {200, 60}, {100, 100}, {100, 20}});
    const unsigned once = at(60, 60);
    EXPECT_NE(once, 0x808080u);
    EXPECT_NE(once, RED);
    EXPECT_GT(once >> 16, 0x80u);          // redder
    EXPECT_LT(once & 0xFF, 0x80u);         // less blue, yet not gone
    EXPECT_GT(once & 0xFF, 0u);
    EXPECT_EQ(at(100, 60), once);          // where the strokes cross
    EXPECT_EQ(at(100, 30), once);
    EXPECT_EQ(at(60, 90), 0x808080u);
    const Box bounds = annotationBounds(list.at(0), list);
    for (const Point& p : changedPixels()) {
        ASSERT_TRUE(bounds.contains(p)) << p.x << "," << p.y;
        ASSERT_EQ(at(p.x, p.y), once) << p.x << "," << p.y;
    }
}

TEST_F(RegionCapturePainting, TheMosaicReplacesEachBlockByItsAverageAndChangesNothingElse) {
    draw(Tool::Mosaic, {{33, 27}, {150, 100}});
    const Box box{33, 27, 151, 101};
    const int block = mosaicBlock(START_WIDTH);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            if (!box.contains(Point{x, y})) {
                ASSERT_EQ(at(x, y), patternAt(x, y)) << x << "," << y;
                continue;
            }
            // The block of the canvas grid this pixel is in, as far as it lies inside the box.
            const Box square = intersection(boxOfSize(x - x % block, y - y % block, block, block), box);
            unsigned sum[3] = {0, 0, 0};
            for (int v = square.top; v < square.bottom; ++v)
                for (int u = square.left; u < square.right; ++u)
                    for (int c = 0; c < 3; ++c) sum[c] += patternAt(u, v) >> (8 * c) & 0xFF;
            const unsigned n = square.width() * square.height();
            unsigned average = 0;
            for (int c = 0; c < 3; ++c) average |= (sum[c] + n / 2) / n << (8 * c);
            ASSERT_EQ(at(x, y), average) << x << "," << y;
        }
}

TEST_F(RegionCapturePainting, NumberedStepsCountUpAndShowTheirNumber) {
    draw(Tool::Step, {{60, 70}});
    draw(Tool::Step, {{160, 70}});
    ASSERT_EQ(list.count(), 2);
    const int d = stepDiameter(START_WIDTH);
    int whiteInFirst = 0, different = 0;
    for (int dy = -d / 2; dy < d / 2; ++dy)
        for (int dx = -d / 2; dx < d / 2; ++dx) {
            if (at(60 + dx, 70 + dy) == 0xFFFFFF) ++whiteInFirst;
            if (at(60 + dx, 70 + dy) != at(160 + dx, 70 + dy)) ++different;
        }
    EXPECT_GT(whiteInFirst, 5) << "no figure in the circle";
    EXPECT_GT(different, 5) << "step 2 looks like step 1";
}

TEST_F(RegionCapturePainting, TypedTextShowsItsOwnGlyphsChineseIncluded) {
    type(Point{30, 30}, L"中");
    const std::vector<unsigned> first = snapshot();
    const size_t inked = changedPixels().size();
    list.undo();
    update();
    type(Point{30, 30}, L"文");
    EXPECT_GT(inked, 20u) << "nothing was drawn";
    EXPECT_NE(first, snapshot()) << "two characters came out alike: the font has no glyphs for them";
    const Box bounds = annotationBounds(list.at(0), list);
    for (const Point& p : changedPixels()) ASSERT_TRUE(bounds.contains(p)) << p.x << "," << p.y;
}

TEST_F(RegionCapturePainting, UndoAndRedoRestoreEveryStateExactly) {
    std::vector<std::vector<unsigned>> states{snapshot()};
    draw(Tool::Rectangle, {{20, 20}, {100, 90}});
    states.push_back(snapshot());
    draw(Tool::Pen, {{30, 100}, {120, 40}, {200, 120}});
    states.push_back(snapshot());
    draw(Tool::Mosaic, {{50, 30}, {160, 110}});  // over the two before it
    states.push_back(snapshot());
    draw(Tool::Marker, {{20, 130}, {210, 30}});
    states.push_back(snapshot());
    for (int i = 3; i >= 0; --i) {
        ASSERT_TRUE(editor.undo());
        update();
        ASSERT_EQ(snapshot(), states[i]) << "after undoing to " << i;
    }
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(editor.redo());
        update();
        ASSERT_EQ(snapshot(), states[i]) << "after redoing to " << i;
    }
}

TEST_F(RegionCapturePainting, ADraftPaintedThroughItsRepaintBoxesLooksAsWhenDrawnWhole) {
    // The overlay shows a draft by painting it into the boxes that changed;
    // a drag of a rectangle from big to small must leave no old edge behind.
    Picture shown;
    ASSERT_TRUE(shown.create(WIDTH, HEIGHT));
    auto repaint = [&](const Box* boxes, int count) {
        for (int i = 0; i < count; ++i) {
            const Box box = intersection(boxes[i], Box{0, 0, WIDTH, HEIGHT});
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x) shown.row(y)[x] = annotated.picture().row(y)[x];
            if (editor.draft()) paintAnnotation(*editor.draft(), list, shown, annotated.picture(), box);
        }
        GdiFlush();
    };
    const Box all{0, 0, WIDTH, HEIGHT};
    repaint(&all, 1);
    editor.chooseTool(Tool::Rectangle);
    ASSERT_TRUE(editor.press(Point{20, 20}, SELECTION));
    Box boxes[MAX_DRAFT_BOXES];
    for (Point p : {Point{200, 140}, Point{150, 100}, Point{60, 50}}) {
        editor.drag(p, false);
        repaint(boxes, editor.takeDraftDamage(boxes));
    }
    Picture whole;
    ASSERT_TRUE(whole.create(WIDTH, HEIGHT));
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) whole.row(y)[x] = annotated.picture().row(y)[x];
    paintAnnotation(*editor.draft(), list, whole, annotated.picture(), all);
    GdiFlush();
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(shown.row(y)[x], whole.row(y)[x]) << x << "," << y;
}

}  // namespace
