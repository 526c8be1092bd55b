#pragma once
#include <windows.h>

#include "support/image.h"

// Pictures to compare the launcher's screen with, drawn here as it draws them
// or read from its own resources.

// A GBK text drawn as the custom-drawn labels draw theirs: a font made from the
// given face and height with the designed LOGFONT, transparent background,
// DrawText with `format` over a copy of `background`.
Image renderText(const char* text, const char* face, int height, uint32_t colour, const Image& background,
                 UINT format);

// A picture of the launcher's own resources, read from zelvik.exe.
Image zelvikBitmap(WORD bitmapId);
// The launcher's 16 x 16 program icon drawn with DrawIconEx DI_NORMAL over
// `background` rows (one colour per row, 16 rows).
Image zelvikIconOver(const uint32_t (&background)[16]);
