#include "edit/mark_handles.h"

#include "edit/annotation_painting.h"
#include "edit/drawing_tools.h"

namespace {

// Within reach of the segment from a to b (in floating point: 64-bit
// division would pull a helper into the 32-bit program).
bool nearSegment(Point p, Point a, Point b, int reach) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    double px = p.x - a.x, py = p.y - a.y;
    if (length > 0) {
        double along = (px * dx + py * dy) / length;
        along = along < 0 ? 0 : along > 1 ? 1 : along;
        px -= along * dx;
        py -= along * dy;
    }
    return px * px + py * py <= static_cast<double>(reach) * reach;
}

// Within reach of the ellipse's outline: between the ellipses reach inside and outside it.
bool nearEllipse(Point p, const Box& box, int reach) {
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    const double x = p.x - (box.left + a), y = p.y - (box.top + b);
    const auto inside = [&](double grow) {
        const double ga = a + grow, gb = b + grow;
        return ga > 0 && gb > 0 && x * x / (ga * ga) + y * y / (gb * gb) <= 1;
    };
    return inside(reach) && !inside(-reach);
}

bool hits(const Annotation& mark, const AnnotationList& list, Point p) {
    const int reach = mark.width / 2 + MARK_REACH;
    switch (mark.tool) {
    case Tool::Rectangle: {
        Box edges[MAX_ANNOTATION_BOXES];
        const int count = annotationBoxes(mark, list, edges);
        for (int i = 0; i < count; ++i)
            if (grown(edges[i], MARK_REACH).contains(p)) return true;
        return false;
    }
    case Tool::Ellipse: return nearEllipse(p, dragBox(mark.from, mark.to), reach);
    case Tool::Line:
    case Tool::Arrow: return nearSegment(p, mark.from, mark.to, reach);
    case Tool::Pen:
    case Tool::Marker: {
        const Point* points = list.points(mark);
        const int stroke = markThickness(mark.tool, mark.width) / 2 + MARK_REACH;
        for (int i = 0; i < mark.pointCount; ++i)
            if (nearSegment(p, points[i], points[i ? i - 1 : 0], stroke)) return true;
        return false;
    }
    case Tool::None: return false;
    default: return annotationBounds(mark, list).contains(p);
    }
}

}  // namespace

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) int markAt(const AnnotationList& list, Point p) {
    for (int i = list.count() - 1; i >= 0; --i)
        if (list.shown(i) && hits(list.at(i), list, p)) return i;
    return -1;
}

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) int markHandles(const Annotation& mark, Point* handles) {
    handles[0] = mark.from;
    handles[1] = mark.to;
    handles[2] = Point{mark.from.x, mark.to.y};
    handles[3] = Point{mark.to.x, mark.from.y};
    const Drawn drawn = drawingTool(mark.tool).drawn;
    return drawn == Drawn::Box ? 4 : drawn == Drawn::Segment ? 2 : 0;
}

int handleAt(const Annotation& mark, Point p, int reach) {
    Point handles[MAX_HANDLES];
    const int count = markHandles(mark, handles);
    for (int i = 0; i < count; ++i)
        if (grown(Box{handles[i].x, handles[i].y, handles[i].x + 1, handles[i].y + 1}, reach).contains(p))
            return i;
    return -1;
}

void reshaped(Annotation& mark, const Annotation& original, int handle, Point p) {
    // Handles 0 and 2 carry the start's x, 0 and 3 the start's y.
    mark.from = original.from;
    mark.to = original.to;
    (handle == 0 || handle == 2 ? mark.from : mark.to).x = p.x;
    (handle == 0 || handle == 3 ? mark.from : mark.to).y = p.y;
}
