#pragma once
#include <windows.h>

#include "edit/annotations.h"
#include "base/picture.h"

// The editor's one typeface at a height in pixels, for the marks' texts and
// digits and the toolbar's tips: text in the system's own quality, bold
// (a step's digits) always smoothed.
UniqueFont fontOfHeight(int height, int weight);

// How a mark's text is laid out.
constexpr UINT TEXT_FORMAT = DT_LEFT | DT_TOP | DT_NOPREFIX | DT_NOCLIP | DT_EXPANDTABS;

// What each tool makes of the chosen width (its row in edit/drawing_tools.cpp).
int markerWidth(int width);
int textHeight(int width);
int stepDiameter(int width);
int mosaicBlock(int width);
int arrowHeadLength(int width);
// How thick a mark of the tool comes out: its line, letters, circle or blocks.
int markThickness(Tool tool, int width);

// The pixels an annotation may change, as boxes: a rectangle's outline is
// its four edges, so that a big rectangle repaints only its edges.
constexpr int MAX_ANNOTATION_BOXES = 4;
int annotationBoxes(const Annotation& annotation, const AnnotationList& list, Box* boxes);
Box annotationBounds(const Annotation& annotation, const AnnotationList& list);
// Where a caret before the text's unit at caret stands: one line high
// (edit/drawing_tools.cpp, beside the text tool's bounds).
Box textCaretBox(const Annotation& text, const AnnotationList& list, int caret, int thickness);

// Draws the annotation into target, changing nothing outside clip. The
// mosaic averages the pixels of source (target itself, or the picture that
// target shows) as they were before it.
void paintAnnotation(const Annotation& annotation, const AnnotationList& list, Picture& target,
                     const Picture& source, const Box& clip);
