#pragma once
#include <windows.h>

#include <cstdint>

#include "support/handles.h"
#include "support/image.h"

// A borderless window that paints a pattern where every pixel within a
// 512 × 512 square has its own colour, so that a capture shows exactly
// which pixels it took.
class PatternWindow {
public:
    PatternWindow(int x, int y, int width, int height);

    HWND hwnd() const { return window_.get(); }
    RECT screenRect() const;
    // The colour (0x00RRGGBB) at a screen point inside the window.
    uint32_t colourAt(int screenX, int screenY) const;
    // The pattern's pixels in a rectangle of the screen inside the window.
    Image picture(const RECT& screenArea) const;
    // Waits until the screen shows the pattern.
    bool waitUntilShown() const;

    static uint32_t patternColour(int x, int y);

private:
    int x_, y_, width_, height_;
    UniqueWindow window_;
};
