#pragma once
#include <windows.h>

#include "base/picture.h"
#include "base/wide_text.h"

// Encodes the box in the format of the path's extension and puts the file
// in place safely (an existing file stays as it was unless the whole new
// one is written). path is as the user gave it, relative or long. Returns 0
// or the Win32 error; ERROR_NOT_ENOUGH_MEMORY when the encoding failed.
DWORD savePicture(const Picture& picture, const Box& box, const wchar_t* path, int jpegQuality);

// "Could not save PATH: why (error N)" in the user's language.
WideText saveFailureText(const wchar_t* path, DWORD error);
