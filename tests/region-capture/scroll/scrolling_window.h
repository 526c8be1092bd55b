#pragma once
#include <windows.h>

#include <cstdint>

#include "support/handles.h"
#include "support/image.h"

// A borderless window of the test's own whose content is known row by row:
// longer than the screen, with blank rows and a repeated pattern in it,
// under a fixed header and over a fixed footer. Each wheel notch scrolls it
// by an odd number of pixels; the last notch by what is left. It repaints in
// two stages, its lower half a moment after the upper, as windows that
// scroll smoothly do: a grab in between shows neither position whole.
// What makes a window hard to take whole, each as real windows do it.
struct ScrollingQuirks {
    bool scrollBar = false;              // a scroll bar at the right edge: arrows that stay, a thumb that follows
    UINT animatedHeaderMs = 0;           // the header changes colour this often
    UINT animatedContentMs = 0;          // everything changes this often, as a video
    DWORD frozenAfterFirstNotchMs = 0;   // the window stops answering this long at the second wheel turn
    bool ignoresWheel = false;           // the wheel does nothing
};

class ScrollingWindow {
public:
    static constexpr int HEADER = 23, FOOTER = 17, CONTENT = 1500, NOTCH = 37, BAR = 17;

    ScrollingWindow(int x, int y, int width, int height, const ScrollingQuirks& quirks = {});
    ~ScrollingWindow();
    ScrollingWindow(const ScrollingWindow&) = delete;
    ScrollingWindow& operator=(const ScrollingWindow&) = delete;

    HWND hwnd() const { return window_.get(); }
    int position() const { return position_; }
    int lastPosition() const { return CONTENT - (height_ - HEADER - FOOTER); }
    // Waits until the screen shows the window at its current position.
    bool waitUntilShown() const;
    // The header, all the content and the footer, columns left to right of the window.
    Image longPicture(int left, int right) const;
    // Keys that reached the window while a test ran.
    int keysReceived() const { return keys_; }

    // The colour of a row of the window as it is drawn at a position.
    uint32_t colourAt(int x, int windowRow, int position) const;
    static uint32_t contentColour(int x, int row);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HDC dc) const;

    int x_, y_, width_, height_;
    int position_ = 0;
    int lowerPosition_ = 0;  // what the lower half shows until the second stage
    int wheelRest_ = 0;
    ScrollingQuirks quirks_;
    int frame_ = 0;   // how often the animation changed it
    int turns_ = 0;   // wheel messages taken
    int keys_ = 0;
    UniqueWindow window_;
};
