#include "edit/annotation_painting.h"

#include "edit/drawing_tools.h"
#include "edit/pixel_effects.h"
#include "edit/smooth_shapes.h"
#include "base/rect_conversion.h"

namespace {

// The width of a step's outline.
constexpr int STEP_OUTLINE = 2;

int integerRoot(long long value) {
    long long root = 0;
    for (long long bit = 1LL << 30; bit; bit >>= 1)
        if ((root + bit) * (root + bit) <= value) root += bit;
    return static_cast<int>(root);
}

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

UniquePen roundPen(COLORREF colour, int width) {
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    return UniquePen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                  width < 1 ? 1 : width, &brush, 0, nullptr));
}

constexpr UINT TEXT_FORMAT = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP | DT_EXPANDTABS;

Box textBox(const Annotation& text, const AnnotationList& list) {
    const int height = textHeight(text.width);
    if (text.charCount == 0) return boxOfSize(text.from.x, text.from.y, 2, height);
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    UniqueFont font = fontOfHeight(height, FW_NORMAL);
    ScopedSelect selected(dc.get(), font.get());
    RECT rect = {text.from.x, text.from.y, text.from.x, text.from.y};
    DrawTextW(dc.get(), list.chars(text), text.charCount, &rect, TEXT_FORMAT | DT_CALCRECT);
    // Some glyphs reach a little past the box DrawText reports.
    return Box{rect.left, rect.top, rect.right + height / 4 + 1, rect.bottom + 1};
}

}  // namespace

UniqueFont fontOfHeight(int height, int weight) {
    return UniqueFont(CreateFontW(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, weight == FW_BOLD ? ANTIALIASED_QUALITY : DEFAULT_QUALITY,
                                  DEFAULT_PITCH, L"Tahoma"));
}

Box textCaretBox(const Annotation& text, const AnnotationList& list, int caret, int thickness) {
    const wchar_t* chars = list.chars(text);
    int lineStart = caret, lines = 0;
    while (lineStart > 0 && chars[lineStart - 1] != L'\n') --lineStart;
    for (int i = 0; i < lineStart; ++i)
        if (chars[i] == L'\n') ++lines;
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    UniqueFont font = fontOfHeight(textHeight(text.width), FW_NORMAL);
    ScopedSelect selected(dc.get(), font.get());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.get(), &metrics);
    // Measured as DrawText lays the line out, tabs included.
    RECT rect = {0, 0, 0, 0};
    if (caret > lineStart) DrawTextW(dc.get(), chars + lineStart, caret - lineStart, &rect, TEXT_FORMAT | DT_CALCRECT);
    return boxOfSize(text.from.x + rect.right, text.from.y + lines * metrics.tmHeight, thickness, metrics.tmHeight);
}

namespace {

void paintPolyline(HDC dc, const Point* points, int count, COLORREF colour, int width) {
    UniquePen pen = roundPen(colour, width);
    ScopedSelect selected(dc, pen.get());
    MoveToEx(dc, points[0].x, points[0].y, nullptr);
    // A lone point still leaves a dot.
    if (count == 1) LineTo(dc, points[0].x, points[0].y + (width > 1 ? 0 : 1));
    for (int i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
}

void paintMarker(const Annotation& marker, const AnnotationList& list, Picture& target, const Box& clip) {
    const Box area = intersection(annotationBounds(marker, list), clip);
    if (area.empty()) return;
    // The stroke is drawn once into a mask, then blended where the mask is set.
    Picture mask;
    if (!mask.create(area.width(), area.height())) return;
    SetWindowOrgEx(mask.dc(), area.left, area.top, nullptr);
    paintPolyline(mask.dc(), list.points(marker), marker.pointCount, RGB(255, 255, 255), markerWidth(marker.width));
    blendThroughMask(target, mask, area, pixelOf(marker.colour), clip);
}

void paintText(HDC dc, const Annotation& text, const AnnotationList& list) {
    UniqueFont font = fontOfHeight(textHeight(text.width), FW_NORMAL);
    ScopedSelect selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text.colour);
    RECT rect = {text.from.x, text.from.y, text.from.x, text.from.y};
    DrawTextW(dc, list.chars(text), text.charCount, &rect, TEXT_FORMAT);
}

// Light colours take dark figures and outline, the others light ones.
COLORREF contrastOf(COLORREF colour) {
    const unsigned light = GetRValue(colour) * 3 + GetGValue(colour) * 6 + GetBValue(colour);
    return light > 1800 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// The shapes drawn smooth; false for the others.
bool paintSmooth(const Annotation& mark, const AnnotationList& list, Picture& target, const Box& area) {
    SmoothShapes shapes;
    shapes.start(intersection(annotationBounds(mark, list), area));
    const unsigned colour = pixelOf(mark.colour);
    switch (mark.tool) {
    case Tool::Ellipse: shapes.addRing(dragBox(mark.from, mark.to), mark.width); break;
    case Tool::Line: shapes.addStroke(mark.from, mark.to, mark.width); break;
    case Tool::Arrow: {
        const ArrowHead head = arrowHeadOf(mark.from, mark.to, mark.width);
        shapes.addStroke(mark.from, head.shaftEnd, mark.width);
        shapes.addTriangle(head.corners);
        break;
    }
    case Tool::Pen: {
        const Point* points = list.points(mark);
        for (int i = 0; i < mark.pointCount; ++i) shapes.addStroke(points[i > 0 ? i - 1 : 0], points[i], mark.width);
        break;
    }
    case Tool::Step: {
        // An outline in the figures' colour keeps a step seen on its own colour.
        const Box circle = boxAround(mark.from, stepDiameter(mark.width));
        shapes.addRing(circle, circle.width());
        shapes.blendInto(target, pixelOf(contrastOf(mark.colour)));
        shapes.start(intersection(circle, area));
        shapes.addRing(grown(circle, -STEP_OUTLINE), circle.width());
        break;
    }
    default: return false;
    }
    shapes.blendInto(target, colour);
    return true;
}

void paintStepNumber(HDC dc, const Annotation& step) {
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

int markerWidth(int width) { return markThickness(Tool::Marker, width); }
int textHeight(int width) { return markThickness(Tool::Text, width); }
int stepDiameter(int width) { return markThickness(Tool::Step, width); }
int mosaicBlock(int width) { return markThickness(Tool::Mosaic, width); }
int arrowHeadLength(int width) { return 8 + 3 * width; }

int markThickness(Tool tool, int width) { return drawingTool(tool).scale * width + drawingTool(tool).base; }

int annotationBoxes(const Annotation& annotation, const AnnotationList& list, Box* boxes) {
    if (annotation.tool == Tool::Rectangle) {
        const Box box = dragBox(annotation.from, annotation.to);
        const int w = annotation.width < 1 ? 1 : annotation.width;
        outlineStrips(box, w, boxes);
        return OUTLINE_STRIPS;
    }
    boxes[0] = annotationBounds(annotation, list);
    return 1;
}

Box annotationBounds(const Annotation& annotation, const AnnotationList& list) {
    const Box dragged = dragBox(annotation.from, annotation.to);
    const Point ends[2] = {annotation.from, annotation.to};
    switch (annotation.tool) {
    case Tool::Rectangle:
    case Tool::Ellipse:
    case Tool::Mosaic: return dragged;
    case Tool::Line: return pointsBounds(ends, 2, annotation.width / 2 + 2);
    case Tool::Arrow: return pointsBounds(ends, 2, arrowHeadLength(annotation.width) + 2);
    case Tool::Pen:
    case Tool::Marker: {
        if (annotation.pointCount == 0) return Box{0, 0, 0, 0};
        const int width = annotation.tool == Tool::Pen ? annotation.width : markerWidth(annotation.width);
        return pointsBounds(list.points(annotation), annotation.pointCount, width / 2 + 2);
    }
    case Tool::Text: return textBox(annotation, list);
    case Tool::Step: return grown(boxAround(annotation.from, stepDiameter(annotation.width)), 1);
    default: return Box{0, 0, 0, 0};
    }
}

void paintAnnotation(const Annotation& annotation, const AnnotationList& list, Picture& target,
                     const Picture& source, const Box& clip) {
    const Box area = intersection(clip, Box{0, 0, target.width(), target.height()});
    if (area.empty()) return;
    const HDC dc = target.dc();
    if (annotation.tool == Tool::Marker) {
        paintMarker(annotation, list, target, area);
        return;
    }
    if (paintSmooth(annotation, list, target, area) && annotation.tool != Tool::Step) return;
    if (annotation.tool == Tool::Mosaic) {
        pixelate(target, source, dragBox(annotation.from, annotation.to), mosaicBlock(annotation.width), area);
        return;
    }
    if (annotation.tool == Tool::Rectangle) {
        // Exactly the chosen colour, written straight into the pixels: a drag
        // step repaints many small parts, and GDI would cost more than they do.
        GdiFlush();  // GDI may still be drawing into the picture
        frameArea(target, dragBox(annotation.from, annotation.to), annotation.width < 1 ? 1 : annotation.width,
                  pixelOf(annotation.colour), area);
        return;
    }
    const SavedDc saved(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    switch (annotation.tool) {
    case Tool::Text: paintText(dc, annotation, list); break;
    case Tool::Step: paintStepNumber(dc, annotation); break;
    default: break;
    }
}
