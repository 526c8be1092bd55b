#include "capture/monitor_dpi.h"

#include <windows.h>

#include "base/monitor_info.h"
#include "base/rect_conversion.h"
#include "win32/entry_point.h"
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
    // shcore, from Windows 8.1 on; loaded on first use, it stays.
    static LateEntryPoint<GetDpiForMonitorFn> entry;
    const GetDpiForMonitorFn getDpiForMonitor = entry.get(L"shcore.dll", "GetDpiForMonitor");
    // Without it, the system's one DPI, read once (0 until then: zeros only
    // keep the tool without a section of writable data).
    static int systemWide;
    if (!getDpiForMonitor) return systemWide ? systemWide : (systemWide = systemDpi());
    // Asked at every pointer move: the last monitor's DPI is kept with its
    // box, since each lookup costs a tenth of a millisecond under Wine.
    static Box lastMonitor{0, 0, 0, 0};
    static int lastDpi;  // read only inside lastMonitor, which is empty until it is set
    if (lastMonitor.contains(screenPoint)) return lastDpi;
    const POINT point = {screenPoint.x, screenPoint.y};
    UINT x = 0, y = 0;
    if (FAILED(getDpiForMonitor(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), EFFECTIVE_DPI, &x, &y)) || !x)
        return 96;
    lastMonitor = boxOf(monitorInfoAt(screenPoint).rcMonitor);
    lastDpi = static_cast<int>(x);
    return lastDpi;
}
