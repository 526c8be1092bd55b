#pragma once
#include <windows.h>

// The keyboard focus at the X level, where a user's keys arrive and where the
// window manager decides. Wine keeps each window's X window as a property.

// The X window that has the keyboard focus, as xdotool reports it; 0 when it
// does not answer in time.
unsigned long xFocus();
// The X window of a Wine window; 0 when it has none.
unsigned long xWindowOf(HWND window);
// Waits until the window manager has given the window the X keyboard focus;
// false when it did not, with the X window that has it in focused.
bool waitForXFocus(HWND window, unsigned long* focused = nullptr);
