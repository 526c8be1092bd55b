#pragma once
#include <windows.h>

// Moves a dialog, once it has its size, so that it is centred over a box
// (screen coordinates) and whole on that box's monitor: the Save and colour
// dialogs open where the user looks, not at the screen's corner.
void placeDialogOver(HWND dialog, const RECT& over);
