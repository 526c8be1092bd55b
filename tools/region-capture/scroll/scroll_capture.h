#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/picture.h"

constexpr int LONG_CAPTURE_LIMIT = 30000;  // rows: the longest picture taken

// How a long capture ended. All but Ended and Stopped leave a picture that
// is not the whole content (Failed leaves none).
enum class ScrollEnd {
    Ended,         // the content stopped moving: it is all there
    Stopped,       // the caller asked it to stop; what was joined is kept
    Full,          // the length limit was reached
    Lost,          // the content changed other than by scrolling
    Changing,      // the content changes by itself: grabs never agreed
    NotAnswering,  // the window under the region stopped answering
    NotScrolled,   // nothing under the region scrolled: one screen
    Failed,        // the screen could not be taken or memory ran out: no picture
};

// True when the picture is the whole content, or what the user chose to keep.
inline bool scrollEndIsWhole(ScrollEnd end) { return end == ScrollEnd::Ended || end == ScrollEnd::Stopped; }

struct ScrollSettings {
    Box region;  // on the virtual screen
    int limitRows = LONG_CAPTURE_LIMIT;
    // Asked at every look, a few milliseconds apart: true stops it, keeping
    // what was taken. May be null.
    bool (*stopRequested)(void* context) = nullptr;
    void* context = nullptr;
};

// Scrolls the window under the region's centre with the mouse wheel there,
// as a user would; takes the region each time its content has settled
// (grabs in a row agree for a tenth of a second) and joins what is new.
// Once a notch's size is known, several notches go at once, leaving a third
// of the region to join by. Every wait has a deadline: content that never
// settles, a window that stops answering and a scroll that shows nothing
// end it with what was joined.
// The pointer is put back where it was. Messages of this thread are
// dispatched while it waits.
ScrollEnd captureScrolling(const ScrollSettings& settings, Picture& result);
