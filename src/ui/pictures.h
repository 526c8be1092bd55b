#pragma once
#include <windows.h>

#include "win32/gdi.h"

// Pictures from the program's own resources; empty when missing.
UniqueIcon loadIconImage(WORD iconGroupId, int size);
UniqueBitmap loadBitmapPicture(WORD bitmapId);
