#pragma once
#include <windows.h>

// What the region-capture benchmarks share: a clock, and the mouse through
// SendInput at a point of the virtual screen.

inline double nowMs() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * counter.QuadPart / frequency.QuadPart;
}

// flags: MOUSEEVENTF_MOVE, _LEFTDOWN, _LEFTUP, or several of them.
inline void sendMouse(DWORD flags, int x, int y) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    input.mi.dx = static_cast<LONG>((static_cast<long long>(x) * 65536 + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1) /
                                    GetSystemMetrics(SM_CXVIRTUALSCREEN));
    input.mi.dy = static_cast<LONG>((static_cast<long long>(y) * 65536 + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1) /
                                    GetSystemMetrics(SM_CYVIRTUALSCREEN));
    SendInput(1, &input, sizeof input);
}
