#pragma once
#include "base/geometry.h"

// The magnifier shows the pixels around the pointer, each ZOOM times larger
// (at 96 DPI), with two lines of colour text below. All lengths here are
// for 96 DPI and scale with the monitor's DPI.
constexpr int MAGNIFIED_SPAN = 15;  // source pixels down, and at least across
constexpr int ZOOM = 8;
constexpr int MAGNIFIER_GAP = 20;   // between the pointer and the magnifier
constexpr int MAGNIFIER_PAD = 4;    // around the texts
// The colour readout that takes the most room: a box that holds it holds every value.
constexpr wchar_t WIDEST_COLOUR_TEXT[] = L"RGB(255, 255, 255)";

// The widest colour text and a line's height, measured in the label font
// at the magnifier's DPI.
struct TextSize {
    int width;
    int lineHeight;
};

struct MagnifierLayout {
    Box box;       // everything, outline included
    int line;      // the outline's thickness: a dark line outside a light one
    Box zoomed;    // where the enlarged pixels go
    int zoom;
    Box source;    // the canvas pixels enlarged (may reach past the canvas edge)
    Box centre;    // the enlarged pixel under the pointer
    Box texts[2];  // "RGB(r, g, b)" and "#RRGGBB"
};

// Below right of the pointer, or mirrored to the other side where that
// would leave the canvas; wide enough for the widest colour text.
MagnifierLayout magnifierLayout(Point pointer, const Box& canvas, int dpi, TextSize text);

// "RGB(r, g, b)" and "#RRGGBB" for a 0x00RRGGBB colour.
void colourTexts(unsigned rgb, wchar_t* decimal, wchar_t* hex);
