#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/picture.h"

// While the width changes, a bubble beside the pointer shows it: a dot as
// thick as the mark will come out, in the chosen colour, and the width's
// number, whose text takes numberSize.

// Above and right of the pointer, clear of the cursor and of the magnifier
// below it; on the other side where the canvas ends.
Box sizeBubbleBox(Point pointer, int thickness, SIZE numberSize, int dpi, const Box& canvas);
void paintSizeBubble(Picture& target, const Box& bubble, int thickness, COLORREF colour, const wchar_t* number,
                     HFONT font, int dpi, const Box& clip);
