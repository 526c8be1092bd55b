#include "base/monitor_info.h"

// Kept out of line: every caller shares the one copy.
__attribute__((noinline)) MONITORINFO monitorInfoAt(Point screenPoint) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    const POINT point = {screenPoint.x, screenPoint.y};
    // A failed call leaves the boxes as they were: zeros.
    GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
    return info;
}
