#pragma once
#include "base/geometry.h"
#include "capture/magnifier_layout.h"

// What one picture of the overlay shows, in canvas coordinates.
struct Scene {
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
constexpr int GRIP_SIZE = 9;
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

// The boxes a scene draws on top of the dimmed picture: the selection's
// border with its grips as four strips (its inside is left alone), the
// readout, the window outline, the crosshair and the magnifier.
int decorationsOf(const Scene& scene, Box* boxes);

// What must be repainted when next replaces shown on screen: the
// decorations of both and the pixels that the selection's move from one
// box to the other dims or undims, and no more.
constexpr int MAX_SCENE_CHANGES = 2 * MAX_DECORATIONS + 4;
int sceneChanges(const Scene& shown, const Scene& next, Box* boxes);

// Whether two scenes look the same on screen (what they hide does not count).
bool sameLook(const Scene& a, const Scene& b);

// The parts of the window painted since the screen was last brought up to
// date: Wine brings up one box around them all, so a part far from the
// others (their joint box over twice their area) goes in a batch of its own.
struct ScreenBatch {
    Box bounds;
    int area;  // in pixels; a canvas holds at most 64 Mpixels (canHoldPicture)
    // Adds box when the batch is empty or box lies near its parts; false,
    // the batch unchanged, when it does not.
    bool join(const Box& box);
};

// Sorts the parts of a repaint into batches that reach the screen one by
// one: each part goes into the first batch it lies near, whatever the order
// the parts come in (a region gives them row by row, far-apart columns
// interleaved). Sets each part's batch; returns how many there are.
constexpr int MAX_SCREEN_PARTS = 128;
int screenBatches(const Box* parts, int count, int* batchOf);
