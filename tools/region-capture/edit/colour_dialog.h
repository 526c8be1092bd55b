#pragma once
#include <windows.h>

// The system's colour dialog, opened full with colour as chosen, centred
// over a box (screen coordinates) and whole on its monitor; custom holds its
// sixteen custom colours, kept by the caller between uses. False when the
// user cancels or the dialog cannot be shown; colour is then left.
bool askColour(HWND owner, const RECT& over, COLORREF& colour, COLORREF* custom);
