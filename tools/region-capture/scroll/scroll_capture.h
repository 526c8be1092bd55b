#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/picture.h"

constexpr int LONG_CAPTURE_LIMIT = 30000;  // rows: the longest picture taken

// How a long capture ended.
enum class ScrollEnd {
    Ended,    // the content stopped moving
    Stopped,  // the caller asked it to stop
    Full,     // the length limit was reached
    Lost,     // the content changed other than by scrolling; what joined is kept
    Failed,   // the screen could not be taken or memory ran out: no picture
};

struct ScrollSettings {
    Box region;  // on the virtual screen
    int limitRows = LONG_CAPTURE_LIMIT;
    // Asked while it waits: true stops it, keeping what was taken. May be null.
    bool (*stopRequested)(void* context) = nullptr;
    void* context = nullptr;
};

// Scrolls the window under the region's centre with the mouse wheel there,
// as a user would, one notch at a time; takes the region each time its
// content has settled (grabs in a row agree for a tenth of a second) and
// joins what is new.
// The pointer is put back where it was. Messages of this thread are
// dispatched while it waits.
ScrollEnd captureScrolling(const ScrollSettings& settings, Picture& result);
