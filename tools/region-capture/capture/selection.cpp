#include "capture/selection.h"

namespace {
int distance(int a, int b) { return a > b ? a - b : b - a; }

// Against one axis of a box: 0 near its first edge, 2 near its last pixel,
// 1 between them, 3 beyond reach. Without room (a small box from inside)
// nothing is near an edge.
int sideOf(int value, int first, int last, int reach, bool room) {
    if (value < first - reach || value > last + reach) return 3;
    if (!room) return 1;
    // Within reach of the first edge and no nearer the last: the range check
    // above keeps value - first and last - value from below -reach.
    if (value - first <= reach && 2 * value <= first + last) return 0;
    return last - value <= reach ? 2 : 1;
}
}  // namespace

Grip gripAt(const Box& box, Point p, int reach) {
    if (box.empty()) return Grip::Outside;
    // From inside, a box too small to have a middle is moved, not resized.
    const bool inside = box.contains(p);
    // The right and bottom grips sit on the last pixel inside the box.
    const int x = sideOf(p.x, box.left, box.right - 1, reach, !inside || box.width() > 2 * reach + 2);
    const int y = sideOf(p.y, box.top, box.bottom - 1, reach, !inside || box.height() > 2 * reach + 2);
    if (x == 3 || y == 3) return Grip::Outside;
    static const Grip GRIPS[3][3] = {{Grip::TopLeft, Grip::Top, Grip::TopRight},
                                     {Grip::Left, Grip::Inside, Grip::Right},
                                     {Grip::BottomLeft, Grip::Bottom, Grip::BottomRight}};
    return GRIPS[y][x];
}

Box resizedByGrip(const Box& original, Grip grip, Point pointer) {
    // Each moving edge is dragged against the opposite, fixed edge pixel.
    int fixedX = original.left, movingX = original.right - 1;
    int fixedY = original.top, movingY = original.bottom - 1;
    switch (grip) {
    case Grip::TopLeft: case Grip::Left: case Grip::BottomLeft:
        fixedX = original.right - 1;
        movingX = pointer.x;
        break;
    case Grip::TopRight: case Grip::Right: case Grip::BottomRight:
        movingX = pointer.x;
        break;
    default:
        break;
    }
    switch (grip) {
    case Grip::TopLeft: case Grip::Top: case Grip::TopRight:
        fixedY = original.bottom - 1;
        movingY = pointer.y;
        break;
    case Grip::BottomLeft: case Grip::Bottom: case Grip::BottomRight:
        movingY = pointer.y;
        break;
    default:
        break;
    }
    if (grip == Grip::Inside || grip == Grip::Outside) return original;
    return dragBox(Point{fixedX, fixedY}, Point{movingX, movingY});
}

void Selection::select(const Box& box) {
    box_ = intersection(box, canvas_);
    phase_ = box_.empty() ? Phase::Choosing : Phase::Selected;
}

void Selection::press(Point p) {
    pressed_ = p;
    original_ = box_;
    grip_ = gripUnder(p);
    if (grip_ == Grip::Inside) phase_ = Phase::Moving;
    else if (grip_ != Grip::Outside) phase_ = Phase::Resizing;
    else phase_ = Phase::Pressed;
}

void Selection::drag(Point p) {
    switch (phase_) {
    case Phase::Pressed:
        if (distance(p.x, pressed_.x) < DRAG_START && distance(p.y, pressed_.y) < DRAG_START) return;
        phase_ = Phase::Drawing;
        [[fallthrough]];
    case Phase::Drawing:
        box_ = intersection(dragBox(pressed_, p), canvas_);
        break;
    case Phase::Moving:
        box_ = movedWithin(original_, p.x - pressed_.x, p.y - pressed_.y, canvas_);
        break;
    case Phase::Resizing:
        box_ = intersection(resizedByGrip(original_, grip_, p), canvas_);
        break;
    default:
        break;
    }
}

void Selection::release(Point p, const Box& windowBox) {
    drag(p);
    if (phase_ == Phase::Pressed) {
        select(windowBox);
        return;
    }
    if (phase_ == Phase::Drawing || phase_ == Phase::Moving || phase_ == Phase::Resizing) {
        phase_ = box_.empty() ? Phase::Choosing : Phase::Selected;
    }
}

void Selection::moveBy(int dx, int dy) {
    if (phase_ == Phase::Selected) box_ = movedWithin(box_, dx, dy, canvas_);
}

void Selection::resizeBy(int dWidth, int dHeight) {
    if (phase_ == Phase::Selected) box_ = resizedWithin(box_, dWidth, dHeight, canvas_);
}

bool Selection::drop() {
    const bool had = phase_ != Phase::Choosing;
    phase_ = Phase::Choosing;
    box_ = Box{0, 0, 0, 0};
    return had;
}
