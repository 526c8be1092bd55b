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
constexpr int MAX_DECORATIONS = 4 + 1 + 4 + 3;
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

// The boxes a frame draws on top of the dimmed picture: the selection's
// border with its grips as four strips (its inside is left alone), the
// readout, the window outline, the crosshair and the magnifier.
int decorationsOf(const Frame& frame, Box* boxes);

// What must be repainted when next replaces shown on screen: the
// decorations of both and the pixels that the selection's move from one
// box to the other dims or undims, and no more.
constexpr int MAX_FRAME_CHANGES = 2 * MAX_DECORATIONS + 4;
int frameChanges(const Frame& shown, const Frame& next, Box* boxes);

// Whether two frames look the same on screen (what they hide does not count).
bool sameLook(const Frame& a, const Frame& b);

// The parts of the window painted since the screen was last brought up to
// date: Wine brings up one box around them all, so a part far from the
// others (their joint box over twice their area) starts a batch of its own.
struct ScreenBatch {
    Box bounds;
    int area;  // in pixels; a canvas holds at most 64 Mpixels (canHoldPicture)
    // Adds box; false when it starts a new batch, the others to be shown first.
    bool join(const Box& box);
};
