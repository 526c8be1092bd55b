#pragma once
#include "base/geometry.h"

// The long capture as the user meets it, once the overlay is out of the
// way: a thin frame around the region while the window under it scrolls
// (Esc or a click stops it, keeping what was taken), then the result in a
// window of its own. Returns the exit code.
int runLongCapture(const Box& region, int jpegQuality);
