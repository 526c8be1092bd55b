#include "capture/monitor_dpi.h"

#include <windows.h>

#include "base/entry_point.h"
#include "win32/gdi.h"

namespace {

using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int EFFECTIVE_DPI = 0;  // MDT_EFFECTIVE_DPI

int systemDpi() {
    const WindowDc screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 96;
    return dpi > 0 ? dpi : 96;
}

}  // namespace

int monitorDpiAt(Point screenPoint) {
    // Looked up once; shcore stays loaded for the life of the process.
    static bool looked = false;
    static GetDpiForMonitorFn getDpiForMonitor = nullptr;
    static int fallback = 96;
    if (!looked) {
        looked = true;
        getDpiForMonitor = entryPoint<GetDpiForMonitorFn>(LoadLibraryW(L"shcore.dll"), "GetDpiForMonitor");
        if (!getDpiForMonitor) fallback = systemDpi();
    }
    UINT x = 0, y = 0;
    const POINT point = {screenPoint.x, screenPoint.y};
    if (getDpiForMonitor &&
        SUCCEEDED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), EFFECTIVE_DPI, &x, &y)) && x)
        return static_cast<int>(x);
    return fallback;
}
