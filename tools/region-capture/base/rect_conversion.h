#pragma once
#include <windows.h>

#include "base/geometry.h"

// Win32's RECT and our Box hold the same four edges.
inline RECT rectOf(const Box& box) { return RECT{box.left, box.top, box.right, box.bottom}; }
inline Box boxOf(const RECT& rect) { return Box{rect.left, rect.top, rect.right, rect.bottom}; }
