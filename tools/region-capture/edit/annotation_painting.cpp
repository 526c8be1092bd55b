#include "edit/annotation_painting.h"

#include "edit/drawing_tools.h"
#include "edit/pixel_effects.h"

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

int markerWidth(int width) { return markThickness(Tool::Marker, width); }
int textHeight(int width) { return markThickness(Tool::Text, width); }
int stepDiameter(int width) { return markThickness(Tool::Step, width); }
int mosaicBlock(int width) { return markThickness(Tool::Mosaic, width); }
int arrowHeadLength(int width) { return 8 + 3 * width; }

int markThickness(Tool tool, int width) { return drawingTool(tool).scale * width + drawingTool(tool).base; }

int annotationBoxes(const Annotation& annotation, const AnnotationList& list, Box* boxes) {
    if (drawingTool(annotation.tool).outlined) {
        const Box box = dragBox(annotation.from, annotation.to);
        const int w = annotation.width < 1 ? 1 : annotation.width;
        outlineStrips(box, w, boxes);
        return OUTLINE_STRIPS;
    }
    boxes[0] = annotationBounds(annotation, list);
    return 1;
}

Box annotationBounds(const Annotation& annotation, const AnnotationList& list) {
    return drawingTool(annotation.tool).bounds(annotation, list);
}

void paintAnnotation(const Annotation& annotation, const AnnotationList& list, Picture& target,
                     const Picture& source, const Box& clip) {
    const Box area = intersection(clip, Box{0, 0, target.width(), target.height()});
    if (area.empty()) return;
    drawingTool(annotation.tool).paint(annotation, list, target, source, area);
}
