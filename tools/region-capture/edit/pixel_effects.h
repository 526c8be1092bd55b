#pragma once
#include "base/picture.h"

// Effects done by hand on the pixels of 32-bit pictures.

// A GDI colour as a picture holds it, 0x00RRGGBB.
inline unsigned pixelOf(COLORREF colour) {
    return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// Fills box with colour (0x00RRGGBB), within clip and the picture.
void fillArea(Picture& target, const Box& box, unsigned colour, const Box& clip);
// A line thickness pixels wide along the inside of box, within clip.
void frameArea(Picture& target, const Box& box, int thickness, unsigned colour, const Box& clip);

// colour over below (both 0x00RRGGBB), amount parts of whole, rounded.
unsigned blended(unsigned below, unsigned colour, unsigned amount, unsigned whole);

// The alpha of the marker's colour over the picture, out of 256.
constexpr unsigned MARKER_ALPHA = 104;

// Blends colour (0x00RRGGBB) over target wherever mask is not black, each
// pixel once however often the stroke crossed it. mask covers maskBox of
// target's canvas; only area is changed.
void blendThroughMask(Picture& target, const Picture& mask, const Box& maskBox, unsigned colour, const Box& area);

// Pixelates box: the canvas is cut into block × block squares and each
// square's part inside box takes the average colour of that part in source.
// Only area (inside box) is written to target.
void pixelate(Picture& target, const Picture& source, const Box& box, int block, const Box& area);
