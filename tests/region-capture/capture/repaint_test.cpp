#include <gtest/gtest.h>

#include <memory>

#include "capture/scene.h"
#include "capture/scene_painting.h"
#include "edit/overlay_editing.h"

// The overlay repaints only the decorations of the scene on screen and of
// the next one, and nothing when two scenes look the same. Both shortcuts
// are right only if the picture they leave equals the next scene painted
// whole: here both are painted into memory and compared pixel by pixel.

namespace {

constexpr int WIDTH = 480, HEIGHT = 360;
const Box CANVAS{0, 0, WIDTH, HEIGHT};

// A picture in which every pixel differs from its neighbours, so that a
// magnifier or a readout left in the wrong place shows.
void fillPattern(Picture& picture) {
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) picture.row(y)[x] = ((x * 37) ^ (y * 91)) & 0xFFFFFF;
}

class RegionCaptureRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frozen_.create(WIDTH, HEIGHT));
        ASSERT_TRUE(back_.create(WIDTH, HEIGHT));
        ASSERT_TRUE(screen_.create(WIDTH, HEIGHT));
        ASSERT_TRUE(whole_.create(WIDTH, HEIGHT));
        fillPattern(frozen_);
        painter_.reset(new ScenePainter(frozen_, back_));
        editing_.reset(new OverlayEditing(frozen_, CANVAS, 96));
    }

    Scene scene(int dpi) {
        Scene f = {};
        f.canvas = CANVAS;
        f.selectionDpi = f.pointerDpi = dpi;
        f.pointer = Point{200, 150};
        f.colourText = painter_->colourTextSize(dpi);
        return f;
    }

    void paint(const Scene& f, HRGN area, Picture& target) {
        painter_->paint(f, *editing_, area, target.dc());
        GdiFlush();
    }
    void paintWhole(const Scene& f, Picture& target) {
        UniqueRegion all(CreateRectRgn(0, 0, WIDTH, HEIGHT));
        paint(f, all.get(), target);
    }
    // What Overlay::refresh repaints when next replaces shown.
    void paintChange(const Scene& shown, const Scene& next, Picture& target) {
        Box boxes[MAX_SCENE_CHANGES];
        const int count = sceneChanges(shown, next, boxes);
        UniqueRegion area(CreateRectRgn(0, 0, 0, 0));
        for (int i = 0; i < count; ++i) {
            UniqueRegion box(CreateRectRgn(boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom));
            CombineRgn(area.get(), area.get(), box.get(), RGN_OR);
        }
        paint(next, area.get(), target);
    }

    static int differingPixels(const Picture& a, const Picture& b, Point& first) {
        int count = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if ((a.row(y)[x] & 0xFFFFFF) != (b.row(y)[x] & 0xFFFFFF) && count++ == 0) first = Point{x, y};
        return count;
    }

    Picture frozen_, back_, screen_, whole_;
    std::unique_ptr<ScenePainter> painter_;
    std::unique_ptr<OverlayEditing> editing_;
};

enum class Change {
    SelectionMoved, SelectionResized, PointerMoved, PointerDpi, PointerDpiOnly, ColourTextSize, HoverMoved, HoverDpi,
    GripsShown, SelectionDrawn, SelectionShrunk, SelectionStarted, SelectionDropped
};

struct ChangeCase {
    const char* name;
    Change change;
};

const ChangeCase CHANGES[] = {
    {"the selection moves (its readout with it)", Change::SelectionMoved},
    {"the selection grows", Change::SelectionResized},
    {"the pointer moves with the magnifier shown", Change::PointerMoved},
    {"the pointer reaches a monitor of another DPI", Change::PointerDpi},
    {"the DPI changes and the colour text keeps its size", Change::PointerDpiOnly},
    {"the colour text takes another size", Change::ColourTextSize},
    {"the window under the pointer changes", Change::HoverMoved},
    {"the window outline reaches a monitor of another DPI", Change::HoverDpi},
    {"the grips come back when a move ends", Change::GripsShown},
    {"a selection drawn larger, crosshair and magnifier following", Change::SelectionDrawn},
    {"a selection drawn smaller past its old corner", Change::SelectionShrunk},
    {"a selection starts where the window outline was", Change::SelectionStarted},
    {"the selection is dropped", Change::SelectionDropped},
};

// Two scenes: the one on screen, and the next, which differs by one change.
void scenesFor(Change change, Scene& shown, Scene& next, ScenePainter& painter) {
    switch (change) {
    case Change::SelectionMoved:
    case Change::SelectionResized:
    case Change::GripsShown:
        shown.hasSelection = true;
        shown.selection = Box{120, 140, 260, 230};
        shown.showGrips = change != Change::GripsShown;
        next = shown;
        if (change == Change::SelectionMoved) next.selection = Box{180, 60, 320, 150};
        if (change == Change::SelectionResized) next.selection.right += 40;
        if (change == Change::GripsShown) next.showGrips = true;
        break;
    case Change::PointerMoved:
    case Change::PointerDpi:
    case Change::PointerDpiOnly:
    case Change::ColourTextSize:
        shown.showPointerAids = true;
        next = shown;
        if (change == Change::PointerMoved) next.pointer = Point{330, 90};
        if (change == Change::PointerDpi) {
            next.pointerDpi = 144;
            next.colourText = painter.colourTextSize(144);
        }
        if (change == Change::PointerDpiOnly) next.pointerDpi = 120;  // a larger zoom, the same texts
        if (change == Change::ColourTextSize) next.colourText.width += 30;
        break;
    case Change::SelectionDrawn:
    case Change::SelectionShrunk:
        shown.hasSelection = shown.showPointerAids = true;
        shown.selection = Box{60, 50, 200, 160};
        shown.pointer = Point{199, 159};
        next = shown;
        next.selection = change == Change::SelectionDrawn ? Box{60, 50, 330, 300} : Box{60, 50, 120, 210};
        next.pointer = Point{next.selection.right - 1, next.selection.bottom - 1};
        break;
    case Change::SelectionStarted:
    case Change::SelectionDropped:
        shown.showHover = shown.showPointerAids = true;
        shown.hover = Box{40, 40, 200, 160};
        next.hasSelection = next.showGrips = true;
        next.selection = Box{100, 90, 300, 250};
        if (change == Change::SelectionDropped) {
            const Scene selected = next;
            next = shown;
            shown = selected;
        }
        break;
    case Change::HoverMoved:
    case Change::HoverDpi:
        shown.showHover = true;
        shown.hover = Box{40, 40, 200, 160};
        next = shown;
        if (change == Change::HoverMoved) next.hover = Box{220, 100, 420, 300};
        if (change == Change::HoverDpi) next.pointerDpi = 192;  // a thicker outline
        break;
    }
}

TEST_F(RegionCaptureRepaint, RepaintingTheDecorationsOfBothScenesGivesTheNextSceneWhole) {
    for (const ChangeCase& c : CHANGES) {
        Scene shown = scene(96), next = scene(96);
        scenesFor(c.change, shown, next, *painter_);
        paintWhole(shown, screen_);
        paintChange(shown, next, screen_);
        paintWhole(next, whole_);
        Point first{0, 0};
        const int differing = differingPixels(screen_, whole_, first);
        EXPECT_EQ(differing, 0) << c.name << ": a stale pixel at (" << first.x << ", " << first.y << ")";
    }
}

TEST_F(RegionCaptureRepaint, TheFirstPictureIsTheWholeScreenDimmedWithNothingOnIt) {
    // Red where nothing was painted; the height is no whole number of the bands the picture is painted in.
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) screen_.row(y)[x] = 0xFF0000;
    painter_->paintFirst(CANVAS, screen_.dc());
    GdiFlush();
    int wrong = 0;
    Point first{0, 0};
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            if ((screen_.row(y)[x] & 0xFFFFFF) != ((frozen_.row(y)[x] >> 1) & 0x7F7F7F) && wrong++ == 0) first = Point{x, y};
    EXPECT_EQ(wrong, 0) << "first wrong pixel at (" << first.x << ", " << first.y << ")";
}

TEST_F(RegionCaptureRepaint, ScenesThatLookTheSamePaintTheSame) {
    for (const ChangeCase& c : CHANGES) {
        Scene shown = scene(96), next = scene(96);
        scenesFor(c.change, shown, next, *painter_);
        paintWhole(shown, screen_);
        paintWhole(next, whole_);
        Point first{0, 0};
        if (differingPixels(screen_, whole_, first)) {
            EXPECT_FALSE(sameLook(shown, next)) << c.name << ": the screen would keep the old look";
        }
    }
    // What a scene hides does not count: the pointer moves under a selection without aids.
    Scene shown = scene(96);
    shown.hasSelection = true;
    shown.selection = Box{120, 140, 260, 230};
    Scene next = shown;
    next.pointer = Point{10, 10};
    EXPECT_TRUE(sameLook(shown, next));
}

}  // namespace
