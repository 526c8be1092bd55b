#pragma once
#include <windows.h>

// What the region-capture benchmarks share: a clock. The mouse is the
// tests' own (support/input.h: sendMouseAt).

inline double nowMs() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * counter.QuadPart / frequency.QuadPart;
}
