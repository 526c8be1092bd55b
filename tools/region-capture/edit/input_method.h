#pragma once
#include <windows.h>

#include "base/geometry.h"

// imm32 is loaded on first use, so the tool's start does not pay for it;
// where it is missing nothing happens.

// Puts the input method's composition window at a point of the window's
// client area, where typed text goes.
void placeInputMethodWindow(HWND window, Point place);
// Lets the input method have the window's keys, or keeps it away, so that
// the tool's keys are keys and not the start of a composition.
void allowInputMethod(HWND window, bool allow);
