#pragma once
#include <windows.h>

#include "base/picture.h"

// A whole picture (a pin's, a long capture's) copied or saved at the user's
// word; what fails is told in a message box over owner.

// True once it is on the clipboard.
bool copyWholePicture(HWND owner, const Picture& picture);
// Asks where with the Save dialog; true once saved, false when cancelled or failed.
bool saveWholePicture(HWND owner, const Picture& picture, int jpegQuality);
