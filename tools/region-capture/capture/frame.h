#pragma once
#include "base/geometry.h"
#include "capture/magnifier_layout.h"

// What one picture of the overlay shows, in canvas coordinates.
struct Frame {
    Box canvas;
    bool hasSelection;
    Box selection;
    bool showGrips;
    int selectionDpi;  // of the monitor the selection is on: grips, border, size readout
    bool showHover;    // the outline of the window under the pointer
    Box hover;
    bool showPointerAids;  // crosshair and magnifier
    Point pointer;
    int pointerDpi;        // of the monitor the pointer is on: the magnifier and the window outline
    TextSize colourText;   // the magnifier's widest text at pointerDpi
};

// Lengths at 96 DPI; they scale with the monitor's DPI.
constexpr int MAX_DECORATIONS = 10;
constexpr int HOVER_LINE = 2;
constexpr int GRIP_SIZE = 5;
constexpr int READOUT_WIDTH = 120;
constexpr int READOUT_HEIGHT = 20;
constexpr int LABEL_FONT_HEIGHT = 13;  // of the readouts' texts, in pixels

constexpr int GRIP_COUNT = 8;
// The grips, centred on the selection's border (which lies just outside
// it), clockwise from the top-left corner.
void gripBoxes(const Box& selection, int dpi, Box* grips);

// Where the "W × H" readout goes: above the selection's top-left corner
// and clear of its grips; below the selection, or else inside it below
// the top grips, where there is no room above.
Box readoutBox(const Box& selection, const Box& canvas, int dpi);

// The boxes a frame draws on top of the dimmed picture; what must be
// repainted when a frame replaces another is the old and the new boxes.
int decorationsOf(const Frame& frame, Box* boxes);

// Whether two frames look the same on screen (what they hide does not count).
bool sameLook(const Frame& a, const Frame& b);
