#include "base/monitor_box.h"

#include <windows.h>

Box monitorBoxAt(Point canvasPoint) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{canvasPoint.x + left, canvasPoint.y + top}, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT& box = monitor.rcMonitor;
    return Box{box.left - left, box.top - top, box.right - left, box.bottom - top};
}
