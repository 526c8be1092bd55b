#include <gtest/gtest.h>

#include "box_printing.h"
#include "capture/scene.h"
#include "capture/magnifier_layout.h"

namespace {

const Box CANVAS{0, 0, 1920, 1080};
const int DPIS[] = {96, 120, 144, 192};

// The widest colour text in fonts of each DPI: wider than the 120 pixels
// that fifteen enlarged pixels take at 96 DPI.
TextSize wideText(int dpi) { return TextSize{scaled(128, dpi), scaled(16, dpi)}; }

TEST(RegionCaptureReadout, NeverCoversAGripAndStaysOnTheCanvas) {
    const struct {
        const char* where;
        Box selection;
    } cases[] = {
        {"middle", {400, 300, 700, 500}},
        {"narrow, the top-middle grip under the readout's width", {400, 300, 440, 340}},
        {"one pixel", {400, 300, 401, 301}},
        {"at the top edge", {400, 0, 700, 300}},
        {"at the top and bottom edges", {400, 0, 700, 1080}},
        {"whole canvas", {0, 0, 1920, 1080}},
        {"at the right edge", {1850, 300, 1920, 400}},
        {"top-right corner", {1900, 0, 1920, 20}},
        {"at the bottom edge, short", {400, 1050, 700, 1080}},
    };
    for (int dpi : DPIS)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.where << " at " << dpi << " DPI");
            const Box readout = readoutBox(c.selection, CANVAS, dpi);
            EXPECT_EQ(intersection(readout, CANVAS), readout) << readout;
            Box grips[GRIP_COUNT];
            gripBoxes(c.selection, dpi, grips);
            for (const Box& grip : grips) EXPECT_TRUE(intersection(readout, grip).empty()) << readout << " covers " << grip;
        }
}

TEST(RegionCaptureMagnifier, HoldsTheWidestColourTextAndKeepsThePointerPixelInItsMiddle) {
    for (int dpi : DPIS)
        for (const TextSize text : {TextSize{scaled(90, dpi), scaled(16, dpi)}, wideText(dpi), TextSize{400, 30}}) {
            SCOPED_TRACE(testing::Message() << dpi << " DPI, text " << text.width << " wide");
            const Point pointer{500, 400};
            const MagnifierLayout layout = magnifierLayout(pointer, CANVAS, dpi, text);
            for (const Box& line : layout.texts) {
                EXPECT_GE(line.width(), text.width) << "the colour text is cut";
                EXPECT_GE(line.height(), text.lineHeight);
                EXPECT_EQ(intersection(line, layout.box), line) << line;
                EXPECT_TRUE(intersection(line, layout.zoomed).empty()) << "the text lies over the enlarged pixels";
            }
            // The two lines of the outline go around the enlarged pixels, not over them.
            EXPECT_EQ(layout.zoomed.left - layout.box.left, 2 * layout.line);
            EXPECT_EQ(layout.box.right - layout.zoomed.right, 2 * layout.line);
            EXPECT_EQ(layout.zoomed.top - layout.box.top, 2 * layout.line);
            // The pointer's pixel is enlarged in the middle, with as many pixels on each side.
            EXPECT_EQ(layout.centre.left - layout.zoomed.left, layout.zoomed.right - layout.centre.right);
            EXPECT_EQ(layout.centre.top - layout.zoomed.top, layout.zoomed.bottom - layout.centre.bottom);
            EXPECT_EQ(layout.source.width() * layout.zoom, layout.zoomed.width());
            EXPECT_EQ(layout.source.height() * layout.zoom, layout.zoomed.height());
            EXPECT_EQ(layout.source.left + layout.source.width() / 2, pointer.x);
            EXPECT_EQ(layout.source.top + layout.source.height() / 2, pointer.y);
        }
}

TEST(RegionCaptureMagnifier, GripsTextsAndTheMagnifierScaleWithTheDpi) {
    const Box selection{400, 300, 700, 500};
    Box grips96[GRIP_COUNT], grips192[GRIP_COUNT];
    gripBoxes(selection, 96, grips96);
    gripBoxes(selection, 192, grips192);
    EXPECT_EQ(grips96[0].width(), GRIP_SIZE);
    EXPECT_EQ(grips192[0].width(), 2 * GRIP_SIZE);
    EXPECT_EQ(readoutBox(selection, CANVAS, 144).height(), READOUT_HEIGHT * 3 / 2);
    const MagnifierLayout at96 = magnifierLayout(Point{500, 400}, CANVAS, 96, wideText(96));
    const MagnifierLayout at192 = magnifierLayout(Point{500, 400}, CANVAS, 192, wideText(192));
    EXPECT_EQ(at96.zoom, ZOOM);
    EXPECT_EQ(at192.zoom, 2 * ZOOM);
    EXPECT_EQ(at192.source.height(), at96.source.height()) << "the same pixels, larger";
    EXPECT_EQ(at192.box.left - 500, 2 * MAGNIFIER_GAP);
}

TEST(RegionCaptureScenes, ALookChangesWithWhatTheSceneShowsOnly) {
    Scene base = {};
    base.canvas = CANVAS;
    base.hasSelection = true;
    base.selection = Box{100, 100, 300, 200};
    base.showGrips = false;  // while a move is under way
    base.selectionDpi = base.pointerDpi = 96;
    base.pointer = Point{150, 150};
    base.colourText = wideText(96);
    Scene grips = base;
    grips.showGrips = true;  // the move has ended
    EXPECT_FALSE(sameLook(base, grips)) << "the grips must come back when a move ends";
    Scene resized = base;
    resized.selection.right += 1;  // the readout's text changes
    EXPECT_FALSE(sameLook(base, resized));
    Scene pointerMoved = base;
    pointerMoved.pointer = Point{160, 170};  // no magnifier is shown: nothing to repaint
    EXPECT_TRUE(sameLook(base, pointerMoved));
    pointerMoved.showPointerAids = base.showPointerAids = true;
    EXPECT_FALSE(sameLook(base, pointerMoved));
}

}  // namespace
