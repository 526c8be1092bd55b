#include "ui/window_layer.h"

#include <cstring>

#include "platform/messages.h"
#include "ui/event_raising.h"
#include "ui/message_pretranslation.h"
#include "ui/window_creation.h"
#include "ui/window_layer_state.h"

namespace {

void (*exitRoutine)() = nullptr;

bool canTakeActivation(HWND window) {
    return IsWindowVisible(window) && IsWindowEnabled(window) && !IsIconic(window) &&
           !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
}

// Windows activates the next window in Z order when the active one is
// minimised; Wine leaves the minimised window active, so hand it on here.
void passActivationOn(HWND minimised) {
    if (GetForegroundWindow() != minimised && GetActiveWindow() != minimised) return;
    for (HWND next = GetTopWindow(nullptr); next != nullptr; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next != minimised && canTakeActivation(next)) {
            SetForegroundWindow(next);
            return;
        }
    }
}

}  // namespace

void registerExitRoutine(void (*routine)()) { exitRoutine = routine; }

void loadMainWindow(const WindowDescription& description) {
    MainWindowState& layer = windowLayer();
    if (!createMainWindow(description)) {
        layer.ending = true;
        MessageBoxA(nullptr, "无法创建程序窗口，程序将退出。", description.title, MB_ICONERROR);
        ExitProcess(static_cast<UINT>(-1));  // before any handler: no exit routine
    }
    raisePlain(description.created);
    // The created handler may have closed the window already. A position it
    // wrote was only kept (the window was hidden); showing applies it now.
    if (!IsWindow(layer.hwnd) || !description.visible) return;
    switch (layer.windowPosition) {
    case WindowMinimised: ShowWindow(layer.hwnd, SW_SHOWMINIMIZED); break;
    case WindowMaximised: ShowWindow(layer.hwnd, SW_SHOWMAXIMIZED); break;
    default: ShowWindow(layer.hwnd, SW_SHOW); break;  // normal and centred: it was made centred
    }
}

void runMessageLoop() {
    MainWindowState& layer = windowLayer();
    if (!IsWindow(layer.hwnd)) return;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (preTranslateMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void endProgram(int32_t exitCode) {
    MainWindowState& layer = windowLayer();
    layer.ending = true;
    if (exitRoutine) {
        void (*routine)() = exitRoutine;
        exitRoutine = nullptr;  // once
        routine();
    }
    // The layer's own GDI objects; the windows go with the process.
    for (ControlInstance& control : layer) {
        control.font.reset();
        for (UniqueBitmap& picture : control.pictures) picture.reset();
        control.icon.reset();
    }
    layer.bigIcon.reset();
    layer.smallIcon.reset();
    ExitProcess(static_cast<UINT>(exitCode));
}

HWND mainWindowHandle() {
    const HWND main = windowLayer().hwnd;
    return IsWindow(main) ? main : nullptr;
}

HWND controlHandle(const char* name) {
    if (name == nullptr) return nullptr;
    for (const ControlInstance& control : windowLayer())
        if (std::strcmp(control.description->name, name) == 0)
            return IsWindow(control.hwnd) ? control.hwnd : nullptr;
    return nullptr;
}

HeapText readCaption(const char* name) {
    const HWND control = controlHandle(name);
    if (control == nullptr) return nullptr;
    const int length = GetWindowTextLengthA(control);
    if (length <= 0) return nullptr;
    HeapText caption = allocateText(length);
    if (!caption || GetWindowTextA(control, caption.get(), length + 1) <= 0) return nullptr;
    return caption;
}

void writeCaption(const char* name, const char* text) {
    const HWND control = controlHandle(name);
    if (control == nullptr) return;
    SetWindowTextA(control, text);
    InvalidateRect(control, nullptr, FALSE);
}

void setWindowPosition(int32_t position) {
    MainWindowState& layer = windowLayer();
    if (position < WindowNormal) position = WindowNormal;
    if (position > WindowMaximised) position = WindowMaximised;
    layer.windowPosition = position;
    // While the window is still hidden (during the created handler) the value
    // is only kept: loadMainWindow shows the window that way. A minimised
    // window counts as visible.
    if (!IsWindow(layer.hwnd) || !IsWindowVisible(layer.hwnd)) return;
    switch (position) {
    case WindowMinimised:
        ShowWindow(layer.hwnd, SW_MINIMIZE);
        passActivationOn(layer.hwnd);
        break;
    case WindowMaximised: ShowWindow(layer.hwnd, SW_MAXIMIZE); break;
    default: ShowWindow(layer.hwnd, SW_RESTORE); break;  // normal and centred alike
    }
}

void destroyWindowDeferred(HWND window) {
    MainWindowState& layer = windowLayer();
    if (window == layer.hwnd) layer.pendingDestroy = true;
    PostMessageA(window, WM_DESTROY_REQUEST, 0, 0);
}
