#include "edit/size_bubble.h"

#include "edit/pixel_effects.h"
#include "edit/smooth_shapes.h"
#include "edit/toolbar_painting.h"

namespace {
constexpr int PADDING = 6;
constexpr int DISTANCE = 16;  // from the pointer, clear of the cursor
constexpr unsigned DOT_RIM = 0xE6E6E6;
}  // namespace

Box sizeBubbleBox(Point pointer, int thickness, SIZE numberSize, int dpi, const Box& canvas) {
    const int padding = scaled(PADDING, dpi), distance = scaled(DISTANCE, dpi);
    const int dot = larger(thickness, 1) + 2;
    const int width = 3 * padding + dot + numberSize.cx, height = 2 * padding + larger(dot, numberSize.cy);
    int left = pointer.x + distance, top = pointer.y - distance - height;
    if (left + width > canvas.right) left = pointer.x - distance - width;
    if (top < canvas.top) top = pointer.y + distance;
    return movedWithin(boxOfSize(left, top, width, height), 0, 0, canvas);
}

void paintSizeBubble(Picture& target, const Box& bubble, int thickness, COLORREF colour, const wchar_t* number,
                     HFONT font, int dpi, const Box& clip) {
    paintPanel(target, bubble, clip);
    const int padding = scaled(PADDING, dpi), side = larger(thickness, 1);
    // A light rim keeps a dark colour seen on the dark panel.
    const Box dot = boxOfSize(bubble.left + padding + 1, (bubble.top + bubble.bottom - side) / 2, side, side);
    SmoothShapes shapes;
    shapes.start(intersection(grown(dot, 1), clip));
    shapes.addRing(grown(dot, 1), side + 2);
    shapes.blendInto(target, DOT_RIM);
    shapes.start(intersection(dot, clip));
    shapes.addRing(dot, side);
    shapes.blendInto(target, pixelOf(colour));
    paintPanelText(target, Box{dot.right + padding + 1, bubble.top, bubble.right, bubble.bottom}, number, font, DT_LEFT,
                   clip);
}
