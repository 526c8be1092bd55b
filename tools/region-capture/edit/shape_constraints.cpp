#include "edit/shape_constraints.h"

#include "edit/drawing_tools.h"

namespace {
int magnitude(int v) { return v < 0 ? -v : v; }
int direction(int v) { return v < 0 ? -1 : 1; }
}  // namespace

Point squareEnd(Point anchor, Point pointer) {
    const int dx = pointer.x - anchor.x, dy = pointer.y - anchor.y;
    const int side = magnitude(dx) > magnitude(dy) ? magnitude(dx) : magnitude(dy);
    return Point{anchor.x + direction(dx) * side, anchor.y + direction(dy) * side};
}

Point angleSnappedEnd(Point anchor, Point pointer) {
    const int dx = pointer.x - anchor.x, dy = pointer.y - anchor.y;
    const long long ax = magnitude(dx), ay = magnitude(dy);
    // tan 22.5° = 0.41421: within it of an axis, the line lies on the axis.
    if (ay * 100000 <= ax * 41421) return Point{pointer.x, anchor.y};
    if (ax * 100000 <= ay * 41421) return Point{anchor.x, pointer.y};
    const int diagonal = static_cast<int>((ax + ay) / 2);
    return Point{anchor.x + direction(dx) * diagonal, anchor.y + direction(dy) * diagonal};
}

Point constrainedEnd(Tool tool, Point anchor, Point pointer) {
    const Drawn drawn = drawingTool(tool).drawn;
    if (drawn == Drawn::Box) return squareEnd(anchor, pointer);
    if (drawn == Drawn::Segment) return angleSnappedEnd(anchor, pointer);
    return pointer;
}
