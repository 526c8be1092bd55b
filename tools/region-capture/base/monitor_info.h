#pragma once
#include <windows.h>

#include "base/geometry.h"

// The monitor at a point of the virtual screen, or the nearest one: its
// whole box (rcMonitor) and its work area (rcWork); zeros where the system
// tells none.
MONITORINFO monitorInfoAt(Point screenPoint);
