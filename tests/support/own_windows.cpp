#include "support/own_windows.h"

#include <gtest/gtest.h>

#include "support/waiting.h"

namespace {

LRESULT CALLBACK plainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Its thread ends with the window.
LRESULT CALLBACK threadWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void registerClass(const char* name, WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

}  // namespace

FocusWindow::FocusWindow() {
    registerClass("ZelvikTestFocus", plainWindowProc);
    window_.reset(CreateWindowExA(0, "ZelvikTestFocus", "test focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                  100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
    activate();
}

void FocusWindow::activate() {
    SetForegroundWindow(hwnd());
    SetActiveWindow(hwnd());
    SetFocus(hwnd());
    pumpMessages();
}

TitledWindow::TitledWindow(const char* title) : title_(title) {
    registerClass("ZelvikTestTitled", threadWindowProc);
    thread_.reset(CreateThread(nullptr, 0, run, this, 0, nullptr));
    EXPECT_TRUE(waitUntil([&] { return hwnd_ != nullptr && IsWindowVisible(hwnd_); }));
}

TitledWindow::~TitledWindow() {
    PostMessageA(hwnd_, WM_CLOSE, 0, 0);  // the window's end ends its thread
    WaitForSingleObject(thread_.get(), 5000);
}

DWORD WINAPI TitledWindow::run(void* parameter) {
    TitledWindow* self = static_cast<TitledWindow*>(parameter);
    const HWND hwnd = CreateWindowExA(0, "ZelvikTestTitled", self->title_, WS_OVERLAPPEDWINDOW, 0, 500, 200, 100,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    self->hwnd_ = hwnd;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
