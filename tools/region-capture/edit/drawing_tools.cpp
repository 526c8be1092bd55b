#include "edit/drawing_tools.h"

// By Tool: None, Rectangle, Ellipse, Arrow, Line, Pen, Marker, Text, Mosaic, Step.
const DrawingTool DRAWING_TOOLS[] = {
    {Drawn::Nothing, 1, 0},
    {Drawn::Box, 1, 0},      // rectangle
    {Drawn::Box, 1, 0},      // ellipse
    {Drawn::Segment, 1, 0},  // arrow
    {Drawn::Segment, 1, 0},  // line
    {Drawn::Stroke, 1, 0},   // pen
    {Drawn::Stroke, 4, 6},   // marker: a broad see-through stroke
    {Drawn::Text, 4, 8},     // text: the thickness is the letters' height
    {Drawn::Box, 2, 4},      // mosaic: the blocks' side
    // Steps: the circle's diameter. From 30 pixels across the digits, 3/5 of
    // that, are 18 pixels or more, above the sizes fonts keep thin hand-made
    // bitmap strikes for.
    {Drawn::Click, 4, 26},
};
static_assert(sizeof DRAWING_TOOLS / sizeof DRAWING_TOOLS[0] == static_cast<int>(Tool::Step) + 1, "a row per tool");
