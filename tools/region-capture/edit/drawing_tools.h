#pragma once
#include "base/picture.h"
#include "edit/annotations.h"

class SmoothShapes;

// How a press and a drag make a tool's mark, which also says what Shift
// does to the drag and which handles the mark has.
enum class Drawn : unsigned char {
    Nothing,  // no tool
    Box,      // dragged corner to corner; Shift makes it square; a handle at each corner
    Segment,  // dragged end to end; Shift turns it to steps of 45 degrees; a handle at each end
    Stroke,   // the pointer's path; it only moves
    Text,     // typed where the press was; it only moves
    Click,    // made by the press alone; it only moves
};

// One drawing tool, as the editor knows it: its drawing, bounds and hit test
// live in edit/drawing_tools.cpp, tool by tool, and its row there names
// them, its toolbar button's picture and its tooltip. Beside that row a tool
// has its value in Tool, its key's row (edit/editor_keys.cpp), its picture
// in the toolbar's strip (res/draw_pictures.py) and its tooltip in each
// language (base/texts.cpp).
struct DrawingTool {
    Drawn drawn;
    // How thick its mark comes out, from the chosen width: scale × width + base.
    unsigned char scale, base;
    // Repainted as its four edges, not its whole box (a rectangle's outline).
    bool outlined;
    // Its toolbar button: its picture's place in the toolbar's strip and its
    // tooltip's place in Texts::toolbarTips. The toolbar shows the tools'
    // buttons first, in the order of the list (edit/toolbar_layout.cpp).
    signed char picture;
    unsigned char tip;
    // The pixels its mark may change.
    Box (*bounds)(const Annotation& mark, const AnnotationList& list);
    // Whether the pointer at p takes hold of the mark.
    bool (*hits)(const Annotation& mark, const AnnotationList& list, Point p);
    // Draws the mark into target, changing nothing outside area (which lies
    // on target); source as for paintAnnotation.
    void (*paint)(const Annotation& mark, const AnnotationList& list, Picture& target, const Picture& source,
                  const Box& area);
    // A smooth (anti-aliased) mark's figures, which its paint blends in the
    // mark's colour: target and area as for paint. None for the others.
    void (*shapes)(SmoothShapes& shapes, const Annotation& mark, const AnnotationList& list, Picture& target,
                   const Box& area);
};

// One row per Tool, in the Tool's order, Tool::None first.
constexpr int DRAWING_TOOL_COUNT = static_cast<int>(Tool::Step) + 1;
extern const DrawingTool DRAWING_TOOLS[];

inline const DrawingTool& drawingTool(Tool tool) { return DRAWING_TOOLS[static_cast<int>(tool)]; }
