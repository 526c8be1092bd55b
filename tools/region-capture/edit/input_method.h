#pragma once
#include <windows.h>

#include "base/geometry.h"

// Puts the input method's composition window at a point of the window's
// client area, where typed text goes. imm32 is loaded on first use, so the
// tool's start does not pay for it; where it is missing nothing happens.
void placeInputMethodWindow(HWND window, Point place);
