#pragma once
#include <windows.h>

// Moves the pointer through the X server itself (xdotool), as a user's hand
// does. Unlike SendInput under Wine, it tells a window that holds the mouse
// capture nothing of moves over windows that are not its thread's own.
// True once the pointer is there.
bool xMovePointerTo(POINT screen);
