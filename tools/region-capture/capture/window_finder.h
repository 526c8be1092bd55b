#pragma once
#include <windows.h>

#include "base/geometry.h"

// The visible top-level windows as they stood when the screen was grabbed,
// front to back, so that the outline matches the frozen picture.
class WindowFinder {
public:
    // Takes the snapshot; call before the overlay exists.
    void snapshot();
    // The visible frame of the frontmost window under the point (without
    // the invisible borders of Windows 10 and 11), or the box of the
    // deepest visible child control when children is true; the monitor's
    // box when no window is there.
    Box boxAt(Point screenPoint, bool children) const;

private:
    static BOOL CALLBACK collect(HWND window, LPARAM self);

    static constexpr int MAX_WINDOWS = 512;
    HWND windows_[MAX_WINDOWS];
    Box boxes_[MAX_WINDOWS];
    int count_ = 0;
};
