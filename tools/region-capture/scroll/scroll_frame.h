#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "win32/gdi.h"

// A thin frame just outside a region of the screen while a long capture
// runs: four topmost strips that are in no picture of the region, never
// take the keyboard, and let the pointer through.
class ScrollFrame {
public:
    explicit ScrollFrame(const Box& region);
    ~ScrollFrame();
    ScrollFrame(const ScrollFrame&) = delete;
    ScrollFrame& operator=(const ScrollFrame&) = delete;

private:
    HWND strips_[4] = {};
    UniqueBrush brush_;
};
