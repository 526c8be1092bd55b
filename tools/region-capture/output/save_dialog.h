#pragma once
#include <windows.h>

#include "base/wide_text.h"

// Asks where to save with the standard Save dialog, offering PNG, JPEG and
// BMP, starting in the user's Pictures folder with a name holding the date
// and time. The chosen type gives a name without a known extension its
// extension. Empty when the user cancels. Given a box (screen coordinates),
// the dialog opens centred over it, whole on the screen.
WideText askSavePath(HWND owner, const RECT* over = nullptr);
