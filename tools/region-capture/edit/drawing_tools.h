#pragma once
#include "edit/annotations.h"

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

// One drawing tool, as the editor knows it. Beside its row here a tool has
// its value in Tool, its drawing and bounds (edit/annotation_painting.cpp),
// its hit test (edit/mark_handles.cpp), its key's row (edit/editor_keys.cpp),
// its toolbar button's row and picture (edit/toolbar_layout.cpp, res/) and
// its tooltip in each language (base/texts.cpp).
struct DrawingTool {
    Drawn drawn;
    // How thick its mark comes out, from the chosen width: scale × width + base.
    unsigned char scale, base;
};

// One row per Tool, in the Tool's order, Tool::None first.
extern const DrawingTool DRAWING_TOOLS[];

inline const DrawingTool& drawingTool(Tool tool) { return DRAWING_TOOLS[static_cast<int>(tool)]; }
