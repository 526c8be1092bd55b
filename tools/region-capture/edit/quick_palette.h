#pragma once
#include <windows.h>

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

// What the quick palette gives besides a colour: CLR_INVALID when closed by
// Esc or a click elsewhere, or this to ask the system's dialog.
constexpr COLORREF QUICK_ANY_COLOUR = 0x01000000;

// The quick palette: a menu at the pointer (kept whole on its monitor by
// the system) with the recent colours as swatches, newest first, then "any
// colour". Swatch sizes are at 96 DPI.
constexpr int QUICK_SWATCH_WIDTH = 64;
constexpr int QUICK_SWATCH_HEIGHT = 24;
COLORREF askQuickColour(HWND owner, const RecentColours& recent, int dpi);
