#include "edit/annotation_painting.h"

#include "edit/drawing_tools.h"
#include "edit/pixel_effects.h"

UniqueFont fontOfHeight(int height, int weight) {
    return UniqueFont(CreateFontW(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, weight == FW_BOLD ? ANTIALIASED_QUALITY : DEFAULT_QUALITY,
                                  DEFAULT_PITCH, L"Tahoma"));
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
