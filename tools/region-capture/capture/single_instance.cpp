#include "capture/single_instance.h"

namespace {

constexpr wchar_t MUTEX_NAME[] = L"Local\\ZelvikRegionCapture";

// The other copy may not have made its window yet (it waits for --delay).
void askOtherToComeForward() {
    const HWND overlay = FindWindowW(OVERLAY_CLASS, nullptr);
    if (!overlay) return;
    DWORD owner = 0;
    GetWindowThreadProcessId(overlay, &owner);
    // Only the foreground's program may hand the foreground on: that is us,
    // just started by the user.
    AllowSetForegroundWindow(owner);
    PostMessageW(overlay, WM_COME_FORWARD, 0, 0);
}

}  // namespace

bool OverlayClaim::claim() {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, MUTEX_NAME);
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    mutex_.reset(mutex);
    // Without a mutex at all the tool still works, only unguarded.
    if (!mutex || !existed) return true;
    askOtherToComeForward();
    return false;
}

bool overlayOfAnotherCopy() {
    // The claim is not enough: a copy waiting out its --delay holds it with nothing on screen.
    const HWND overlay = FindWindowW(OVERLAY_CLASS, nullptr);
    if (!overlay || !IsWindowVisible(overlay)) return false;
    askOtherToComeForward();
    return true;
}
