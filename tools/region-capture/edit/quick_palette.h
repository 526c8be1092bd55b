#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/picture.h"

// The colours chosen last, newest first: at the start the toolbar's six.
class RecentColours {
public:
    static constexpr int MOST = 8;
    RecentColours();
    // A chosen colour goes to the front, once.
    void add(COLORREF colour);
    int count() const { return count_; }
    COLORREF at(int index) const { return colours_[index]; }

private:
    COLORREF colours_[MOST];
    int count_;
};

// The quick palette that opens at the pointer: the recent colours in a
// grid, newest first, then a cell that asks for any colour. Sizes are at
// 96 DPI and grow with the screen's.
constexpr int QUICK_CELL = 30;    // a cell's side: a target hit at the first try
constexpr int QUICK_COLUMNS = 3;  // three rows of three hold eight colours and "any"
constexpr int QUICK_PADDING = 4;

// Just below and right of the pointer, whole on the monitor.
Box quickPaletteBox(Point pointer, const Box& monitor, int dpi);
Box quickPaletteCell(const Box& palette, int index, int dpi);
// The cell under p (0 to RecentColours::MOST), or -1.
int quickPaletteCellAt(const Box& palette, Point p, int dpi);
// The recent colours, the chosen one framed, and after them a cross for any colour.
void paintQuickPalette(Picture& target, const Box& palette, const RecentColours& recent, COLORREF chosen, int dpi,
                       const Box& clip);
