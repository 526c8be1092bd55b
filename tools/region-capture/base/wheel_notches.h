#pragma once
#include <windows.h>

// The mouse wheel's turns as whole notches: fine wheels and touchpads send
// parts of a notch, which add up here until a notch is whole.
class WheelNotches {
public:
    // Adds a WM_MOUSEWHEEL delta; returns the notches it completes, away
    // from the user positive.
    int add(int delta) {
        rest_ += delta;
        const int notches = rest_ / WHEEL_DELTA;
        rest_ -= notches * WHEEL_DELTA;
        return notches;
    }

private:
    int rest_ = 0;
};
