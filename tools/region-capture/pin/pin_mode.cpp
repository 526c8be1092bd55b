#include "pin/pin_mode.h"

#include "pin/pin_handover.h"

namespace {

const PinCommands* pinCommands = nullptr;

// A later pin process's section, taken into this process as a new pin.
LRESULT takePin(HWND host, DWORD processId, HANDLE theirs) {
    // Once its last pin has closed, this process is on its way out.
    if (PinWindow::openPins() == 0) return FALSE;
    const UniqueHandle process(OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId));
    HANDLE ours = nullptr;
    if (!process.valid() ||
        !DuplicateHandle(process.get(), theirs, GetCurrentProcess(), &ours, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return FALSE;
    const UniqueHandle section(ours);
    return PinWindow::open(section.get(), host, *pinCommands);
}

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TAKE_PIN) return takePin(window, static_cast<DWORD>(wParam), reinterpret_cast<HANDLE>(lParam));
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool runPinMode(HANDLE section, const PinCommands& commands) {
    UniqueHandle owned(section);
    // Refused here, before any host sees it.
    if (!checkPinSection(owned.get())) return false;
    // One process shows every pin, so that closing them all closes all: the
    // one that owns the mutex. Two pin processes started at once cannot both
    // find no host and become one.
    const UniqueHandle hostMutex(CreateMutexW(nullptr, FALSE, PIN_HOST_MUTEX));
    if (!hostMutex.valid()) return false;
    for (;;) {
        const DWORD waited = WaitForSingleObject(hostMutex.get(), 0);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) break;  // this one hosts
        if (handPinOver(owned.get())) return true;
        // The host is still making its window, or its last pin has closed and
        // it is ending: it owns the mutex until then.
        WaitForSingleObject(hostMutex.get(), 50);
        ReleaseMutex(hostMutex.get());  // fails unless the wait took it; the next round takes it again
    }
    pinCommands = &commands;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW hostClass = {};
    hostClass.lpfnWndProc = hostProc;
    hostClass.hInstance = instance;
    hostClass.lpszClassName = PIN_HOST_CLASS;
    RegisterClassW(&hostClass);
    // Hidden: it takes later pins and owns them all.
    const HWND host =
        CreateWindowExW(0, PIN_HOST_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    const bool shown = host && PinWindow::open(owned.get(), host, commands);
    if (shown) {
        owned.reset();  // the pixels are the pin's now: the section can go
        PinWindow::runUntilAllClosed();
    }
    if (host) DestroyWindow(host);
    ReleaseMutex(hostMutex.get());
    return shown;
}
