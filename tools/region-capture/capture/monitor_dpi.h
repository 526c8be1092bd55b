#pragma once
#include "base/geometry.h"

// The DPI of the monitor at a point of the virtual screen: the monitor's
// own where Windows has per-monitor DPI (8.1 and later), else the system's.
int monitorDpiAt(Point screenPoint);
