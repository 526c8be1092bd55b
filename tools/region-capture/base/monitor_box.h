#pragma once
#include "base/geometry.h"

// The monitor nearest a point of the canvas (whose top-left is the virtual
// screen's), as a box of the canvas; empty when the system cannot tell.
Box monitorBoxAt(Point canvasPoint);
