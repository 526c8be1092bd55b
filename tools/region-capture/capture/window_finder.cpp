#include "capture/window_finder.h"

#include "base/monitor_info.h"
#include "base/rect_conversion.h"
#include "win32/entry_point.h"

namespace {

using DwmGetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
constexpr DWORD EXTENDED_FRAME_BOUNDS = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
constexpr DWORD CLOAKED = 14;               // DWMWA_CLOAKED

// Desktop composition's window attributes, where the system has them
// (Vista and later); dwmapi is loaded on first use and stays.
LateEntryPoint<DwmGetWindowAttributeFn> dwmAttributeEntry;
DwmGetWindowAttributeFn dwmAttribute() { return dwmAttributeEntry.get(L"dwmapi.dll", "DwmGetWindowAttribute"); }

Box windowBox(HWND window) {
    RECT rect;
    return GetWindowRect(window, &rect) ? boxOf(rect) : Box{0, 0, 0, 0};
}

// Windows 10 keeps some windows of other desktops and suspended apps
// "visible" but hidden by composition; they are not on screen.
bool isCloaked(HWND window) {
    const DwmGetWindowAttributeFn attribute = dwmAttribute();
    DWORD cloaked = 0;
    return attribute && SUCCEEDED(attribute(window, CLOAKED, &cloaked, sizeof cloaked)) && cloaked;
}

Box visibleFrameOf(HWND window, const Box& snapshot) {
    const DwmGetWindowAttributeFn attribute = dwmAttribute();
    RECT bounds;
    if (!attribute || FAILED(attribute(window, EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds))) return snapshot;
    return visibleFrame(snapshot, windowBox(window), boxOf(bounds));
}

}  // namespace

BOOL CALLBACK WindowFinder::collect(HWND window, LPARAM self) {
    auto* finder = reinterpret_cast<WindowFinder*>(self);
    if (finder->count_ >= MAX_WINDOWS) return FALSE;
    if (!IsWindowVisible(window) || IsIconic(window)) return TRUE;
    const Box box = windowBox(window);
    if (box.empty()) return TRUE;
    finder->windows_[finder->count_] = window;
    finder->boxes_[finder->count_] = box;
    ++finder->count_;
    return TRUE;
}

void WindowFinder::snapshot() {
    count_ = 0;
    EnumWindows(collect, reinterpret_cast<LPARAM>(this));  // front to back
}

Box WindowFinder::boxAt(Point screenPoint, bool children) const {
    for (int i = 0; i < count_; ++i) {
        if (!boxes_[i].contains(screenPoint) || isCloaked(windows_[i])) continue;
        // A point on an invisible resize border belongs to the window behind.
        const Box frame = visibleFrameOf(windows_[i], boxes_[i]);
        if (!frame.contains(screenPoint)) continue;
        if (!children) return frame;
        HWND found = windows_[i];
        for (;;) {
            POINT client = {screenPoint.x, screenPoint.y};
            ScreenToClient(found, &client);
            HWND child = ChildWindowFromPointEx(found, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
            if (!child || child == found) break;
            found = child;
        }
        return windowBox(found);
    }
    return boxOf(monitorInfoAt(screenPoint).rcMonitor);
}
