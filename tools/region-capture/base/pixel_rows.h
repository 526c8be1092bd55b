#pragma once
#include "base/geometry.h"
#include "base/picture.h"

// The one copy of a block of pixel rows: `rows` rows of `width` pixels, each
// row `toStride` (`fromStride`) pixels after the one before.
void copyPixelRows(unsigned* to, int toStride, const unsigned* from, int fromStride, int width, int rows);

// The same box of one picture into another of the same size.
inline void copyBox(const Picture& to, const Picture& from, const Box& box) {
    copyPixelRows(to.row(box.top) + box.left, to.width(), from.row(box.top) + box.left, from.width(), box.width(),
                  box.height());
}
