#pragma once
#include "base/geometry.h"

// The history's strip: a row of small pictures across the middle of the
// monitor under the pointer, newest first, a page at a time.

// A cell holds one picture, scaled down to fit with its aspect kept.
constexpr int STRIP_CELL_WIDTH = 160;
constexpr int STRIP_CELL_HEIGHT = 120;
constexpr int STRIP_GAP = 12;

struct StripLayout {
    Box band;   // the strip: the monitor's width, a cell and two gaps high
    int first;  // the entry in the first cell: the page of the chosen one
    int shown;  // how many cells show
};

// The strip of count entries over monitor with the chosen entry in sight.
StripLayout stripLayout(const Box& monitor, int count, int chosen);
// The cell of the entry shown at position (0 for the first shown), in the
// band's coordinates: left to right from the band's left edge.
Box stripCell(int position);
// The entry whose cell holds p (in the band's coordinates); -1 for none.
int stripEntryAt(const StripLayout& layout, Point p);
// The choice step entries on (the arrows: -1, 1; 0 after a removal) among
// count entries: kept within them, -1 when there are none.
int stripChoice(int chosen, int step, int count);
// Where a picture of width × height goes in the cell at position (band
// coordinates): as large as fits, but never enlarged, its aspect kept, centred.
Box fittedInCell(int position, int width, int height);
