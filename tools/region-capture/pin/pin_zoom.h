#pragma once
#include "base/geometry.h"
#include "base/picture.h"

// A pinned picture's zoom: the wheel steps through these levels, in percent.
constexpr int PIN_ZOOM_LEVELS[] = {10, 25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400, 600, 800};
constexpr int PIN_FULL_SIZE = 100;

// The level steps away from percent (towards larger for positive steps),
// stopping at the first and the last.
int steppedZoom(int percent, int steps);
// The picture's size at percent, never less than one pixel.
int zoomedLength(int length, int percent);
// Where the pin's client area goes when it zooms from one level to another,
// so that the picture's point under the pointer stays under it.
Box zoomedClient(const Box& client, Point pointer, int pictureWidth, int pictureHeight, int toPercent);
// Shrinks a picture into a smaller one (in neither direction larger): each
// pixel is the average of the pixels it covers, so that a fine line fades
// where picking every other pixel would drop it or keep it whole by chance.
void shrinkInto(const Picture& from, Picture& to);
