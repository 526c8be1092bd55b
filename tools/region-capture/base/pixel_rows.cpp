#include "base/pixel_rows.h"

#include <string.h>

void copyPixelRows(unsigned* to, int toStride, const unsigned* from, int fromStride, int width, int rows) {
    for (int y = 0; y < rows; ++y, to += toStride, from += fromStride) memcpy(to, from, width * sizeof(unsigned));
}
