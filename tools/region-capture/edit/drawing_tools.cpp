#include "edit/drawing_tools.h"

#include "base/rect_conversion.h"
#include "edit/annotation_painting.h"
#include "edit/mark_handles.h"
#include "edit/pixel_effects.h"
#include "edit/smooth_shapes.h"

// Each tool's own drawing, bounds and hit test, tool by tool, and at the end
// the list of tools that names them.

namespace {

// What several tools share.

Box boxAround(Point centre, int diameter) {
    return boxOfSize(centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter);
}

Box pointsBounds(const Point* points, int count, int reach) {
    Box box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (int i = 1; i < count; ++i) {
        if (points[i].x < box.left) box.left = points[i].x;
        if (points[i].y < box.top) box.top = points[i].y;
        if (points[i].x >= box.right) box.right = points[i].x + 1;
        if (points[i].y >= box.bottom) box.bottom = points[i].y + 1;
    }
    return grown(box, reach);
}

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

Box noBounds(const Annotation&, const AnnotationList&) { return Box{0, 0, 0, 0}; }
void paintNothing(const Annotation&, const AnnotationList&, Picture&, const Picture&, const Box&) {}

Box draggedBounds(const Annotation& mark, const AnnotationList&) { return dragBox(mark.from, mark.to); }
bool hitsBounds(const Annotation& mark, const AnnotationList& list, Point p) {
    return annotationBounds(mark, list).contains(p);
}
bool hitsSegment(const Annotation& mark, const AnnotationList&, Point p) {
    return nearSegment(p, mark.from, mark.to, mark.width / 2 + MARK_REACH);
}

// The smooth (anti-aliased) marks: the tool's row adds its figures, which
// are blended in the mark's colour over the part of the mark inside area.
void paintSmooth(const Annotation& mark, const AnnotationList& list, Picture& target, const Picture&,
                 const Box& area) {
    SmoothShapes shapes;
    shapes.start(intersection(annotationBounds(mark, list), area));
    drawingTool(mark.tool).shapes(shapes, mark, list, target, area);
    shapes.blendInto(target, pixelOf(mark.colour));
}

// Rectangle: its edges are sharp, exactly the chosen colour.

bool hitsEdges(const Annotation& mark, const AnnotationList& list, Point p) {
    Box edges[MAX_ANNOTATION_BOXES];
    const int count = annotationBoxes(mark, list, edges);
    for (int i = 0; i < count; ++i)
        if (grown(edges[i], MARK_REACH).contains(p)) return true;
    return false;
}

void paintRectangle(const Annotation& mark, const AnnotationList&, Picture& target, const Picture&, const Box& area) {
    // Written straight into the pixels: a drag step repaints many small
    // parts, and GDI would cost more than they do.
    GdiFlush();  // GDI may still be drawing into the picture
    frameArea(target, dragBox(mark.from, mark.to), mark.width < 1 ? 1 : mark.width, pixelOf(mark.colour), area);
}

// Ellipse.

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

bool hitsEllipse(const Annotation& mark, const AnnotationList&, Point p) {
    return nearEllipse(p, dragBox(mark.from, mark.to), mark.width / 2 + MARK_REACH);
}

void ellipseShapes(SmoothShapes& shapes, const Annotation& mark, const AnnotationList&, Picture&, const Box&) {
    shapes.addRing(dragBox(mark.from, mark.to), mark.width);
}

// Arrow: a line with a filled head.

int integerRoot(long long value) {
    long long root = 0;
    for (long long bit = 1LL << 30; bit; bit >>= 1)
        if ((root + bit) * (root + bit) <= value) root += bit;
    return static_cast<int>(root);
}

// The arrow's head: tip, and the two corners of its base.
struct ArrowHead {
    POINT corners[3];
    Point shaftEnd;
};

ArrowHead arrowHeadOf(Point from, Point to, int width) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int length = integerRoot(static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy);
    ArrowHead head;
    if (length == 0) {
        for (POINT& corner : head.corners) corner = POINT{to.x, to.y};
        head.shaftEnd = to;
        return head;
    }
    const int headLength = arrowHeadLength(width) < length ? arrowHeadLength(width) : length;
    const int halfBase = headLength * 3 / 5;
    const int baseX = to.x - dx * headLength / length, baseY = to.y - dy * headLength / length;
    head.corners[0] = POINT{to.x, to.y};
    head.corners[1] = POINT{baseX - dy * halfBase / length, baseY + dx * halfBase / length};
    head.corners[2] = POINT{baseX + dy * halfBase / length, baseY - dx * halfBase / length};
    // The shaft stops inside the head, so its round end does not show past the tip.
    head.shaftEnd = Point{to.x - dx * (headLength / 2) / length, to.y - dy * (headLength / 2) / length};
    return head;
}

Box arrowBounds(const Annotation& mark, const AnnotationList&) {
    const Point ends[2] = {mark.from, mark.to};
    return pointsBounds(ends, 2, arrowHeadLength(mark.width) + 2);
}

void arrowShapes(SmoothShapes& shapes, const Annotation& mark, const AnnotationList&, Picture&, const Box&) {
    const ArrowHead head = arrowHeadOf(mark.from, mark.to, mark.width);
    shapes.addStroke(mark.from, head.shaftEnd, mark.width);
    shapes.addTriangle(head.corners);
}

// Line.

Box lineBounds(const Annotation& mark, const AnnotationList&) {
    const Point ends[2] = {mark.from, mark.to};
    return pointsBounds(ends, 2, mark.width / 2 + 2);
}

void lineShapes(SmoothShapes& shapes, const Annotation& mark, const AnnotationList&, Picture&, const Box&) {
    shapes.addStroke(mark.from, mark.to, mark.width);
}

// Pen and marker: the pointer's path, the marker's broad and see-through.

Box strokeBounds(const Annotation& mark, const AnnotationList& list) {
    if (mark.pointCount == 0) return Box{0, 0, 0, 0};
    return pointsBounds(list.points(mark), mark.pointCount, markThickness(mark.tool, mark.width) / 2 + 2);
}

bool hitsStroke(const Annotation& mark, const AnnotationList& list, Point p) {
    const Point* points = list.points(mark);
    const int stroke = markThickness(mark.tool, mark.width) / 2 + MARK_REACH;
    for (int i = 0; i < mark.pointCount; ++i)
        if (nearSegment(p, points[i], points[i ? i - 1 : 0], stroke)) return true;
    return false;
}

void penShapes(SmoothShapes& shapes, const Annotation& mark, const AnnotationList& list, Picture&, const Box&) {
    const Point* points = list.points(mark);
    for (int i = 0; i < mark.pointCount; ++i) shapes.addStroke(points[i > 0 ? i - 1 : 0], points[i], mark.width);
}

UniquePen roundPen(COLORREF colour, int width) {
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    return UniquePen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                  width < 1 ? 1 : width, &brush, 0, nullptr));
}

void paintPolyline(HDC dc, const Point* points, int count, COLORREF colour, int width) {
    UniquePen pen = roundPen(colour, width);
    ScopedSelect selected(dc, pen.get());
    MoveToEx(dc, points[0].x, points[0].y, nullptr);
    // A lone point still leaves a dot.
    if (count == 1) LineTo(dc, points[0].x, points[0].y + (width > 1 ? 0 : 1));
    for (int i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
}

void paintMarker(const Annotation& marker, const AnnotationList& list, Picture& target, const Picture&,
                 const Box& clip) {
    const Box area = intersection(annotationBounds(marker, list), clip);
    if (area.empty()) return;
    // The stroke is drawn once into a mask, then blended where the mask is set.
    Picture mask;
    if (!mask.create(area.width(), area.height())) return;
    SetWindowOrgEx(mask.dc(), area.left, area.top, nullptr);
    paintPolyline(mask.dc(), list.points(marker), marker.pointCount, RGB(255, 255, 255), markerWidth(marker.width));
    blendThroughMask(target, mask, area, pixelOf(marker.colour), clip);
}

// Text.

// A memory DC holding the font of a text of the given width, to measure the text with.
struct MeasuringDc {
    // Out of line: the text's bounds and its caret share one copy.
    __attribute__((noinline)) explicit MeasuringDc(int width)
        : dc(CreateCompatibleDC(nullptr)), font(fontOfHeight(textHeight(width), FW_NORMAL)),
          selected(dc.get(), font.get()) {}
    UniqueMemoryDc dc;
    UniqueFont font;
    ScopedSelect selected;
};

Box textBounds(const Annotation& text, const AnnotationList& list) {
    const int height = textHeight(text.width);
    if (text.charCount == 0) return boxOfSize(text.from.x, text.from.y, 2, height);
    const MeasuringDc measuring(text.width);
    RECT rect = {text.from.x, text.from.y, text.from.x, text.from.y};
    DrawTextW(measuring.dc.get(), list.chars(text), text.charCount, &rect, TEXT_FORMAT | DT_CALCRECT);
    // Some glyphs reach a little past the box DrawText reports.
    return Box{rect.left, rect.top, rect.right + height / 4 + 1, rect.bottom + 1};
}

void paintText(const Annotation& text, const AnnotationList& list, Picture& target, const Picture&, const Box& area) {
    const HDC dc = target.dc();
    const SavedDc saved(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    UniqueFont font = fontOfHeight(textHeight(text.width), FW_NORMAL);
    ScopedSelect selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text.colour);
    RECT rect = {text.from.x, text.from.y, text.from.x, text.from.y};
    DrawTextW(dc, list.chars(text), text.charCount, &rect, TEXT_FORMAT);
}

}  // namespace

Box textCaretBox(const Annotation& text, const AnnotationList& list, int caret, int thickness) {
    const wchar_t* chars = list.chars(text);
    int lineStart = caret, lines = 0;
    while (lineStart > 0 && chars[lineStart - 1] != L'\n') --lineStart;
    for (int i = 0; i < lineStart; ++i)
        if (chars[i] == L'\n') ++lines;
    const MeasuringDc measuring(text.width);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(measuring.dc.get(), &metrics);
    // Measured as DrawText lays the line out, tabs included.
    RECT rect = {0, 0, 0, 0};
    if (caret > lineStart)
        DrawTextW(measuring.dc.get(), chars + lineStart, caret - lineStart, &rect, TEXT_FORMAT | DT_CALCRECT);
    return boxOfSize(text.from.x + rect.right, text.from.y + lines * metrics.tmHeight, thickness, metrics.tmHeight);
}

namespace {

// Mosaic: blocks of the picture's own average colour.

void paintMosaic(const Annotation& mark, const AnnotationList&, Picture& target, const Picture& source,
                 const Box& area) {
    pixelate(target, source, dragBox(mark.from, mark.to), mosaicBlock(mark.width), area);
}

// Numbered steps: a number in a filled circle.

// The width of a step's outline.
constexpr int STEP_OUTLINE = 2;

// Light colours take dark figures and outline, the others light ones.
COLORREF contrastOf(COLORREF colour) {
    const unsigned light = GetRValue(colour) * 3 + GetGValue(colour) * 6 + GetBValue(colour);
    return light > 1800 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

Box stepBounds(const Annotation& step, const AnnotationList&) {
    return grown(boxAround(step.from, stepDiameter(step.width)), 1);
}

// An outline in the figures' colour keeps a step seen on its own colour.
void stepShapes(SmoothShapes& shapes, const Annotation& step, const AnnotationList&, Picture& target, const Box& area) {
    const Box circle = boxAround(step.from, stepDiameter(step.width));
    shapes.addRing(circle, circle.width());
    shapes.blendInto(target, pixelOf(contrastOf(step.colour)));
    shapes.start(intersection(circle, area));
    shapes.addRing(grown(circle, -STEP_OUTLINE), circle.width());
}

void paintStep(const Annotation& step, const AnnotationList& list, Picture& target, const Picture& source,
               const Box& area) {
    paintSmooth(step, list, target, source, area);
    const HDC dc = target.dc();
    const SavedDc saved(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    const Box circle = boxAround(step.from, stepDiameter(step.width));
    UniqueFont font = fontOfHeight(circle.height() * 3 / 5, FW_BOLD);
    ScopedSelect selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, contrastOf(step.colour));
    wchar_t digits[12];
    const int length = wsprintfW(digits, L"%d", step.number);
    RECT rect = rectOf(circle);
    DrawTextW(dc, digits, length, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

}  // namespace

// By Tool: None, Rectangle, Ellipse, Arrow, Line, Pen, Marker, Text, Mosaic, Step.
// A row: how it is drawn and its thickness, outlined, picture, tooltip, then its functions.
const DrawingTool DRAWING_TOOLS[] = {
    {Drawn::Nothing, 1, 0, false, -1, 0, noBounds, hitsBounds, paintNothing, nullptr},  // no bounds, so no hold
    {Drawn::Box, 1, 0, true, 0, 0, draggedBounds, hitsEdges, paintRectangle, nullptr},
    {Drawn::Box, 1, 0, false, 1, 1, draggedBounds, hitsEllipse, paintSmooth, ellipseShapes},
    {Drawn::Segment, 1, 0, false, 2, 2, arrowBounds, hitsSegment, paintSmooth, arrowShapes},
    {Drawn::Segment, 1, 0, false, 3, 3, lineBounds, hitsSegment, paintSmooth, lineShapes},
    {Drawn::Stroke, 1, 0, false, 4, 4, strokeBounds, hitsStroke, paintSmooth, penShapes},
    {Drawn::Stroke, 4, 6, false, 5, 5, strokeBounds, hitsStroke, paintMarker, nullptr},  // a broad see-through stroke
    {Drawn::Text, 4, 8, false, 6, 6, textBounds, hitsBounds, paintText, nullptr},  // the letters' height
    {Drawn::Box, 2, 4, false, 7, 7, draggedBounds, hitsBounds, paintMosaic, nullptr},  // the blocks' side
    // The circle's diameter. From 30 pixels across the digits, 3/5 of that,
    // are 18 pixels or more, above the sizes fonts keep thin hand-made
    // bitmap strikes for.
    {Drawn::Click, 4, 26, false, 8, 8, stepBounds, hitsBounds, paintStep, stepShapes},
};
static_assert(sizeof DRAWING_TOOLS / sizeof DRAWING_TOOLS[0] == DRAWING_TOOL_COUNT, "a row per tool");
