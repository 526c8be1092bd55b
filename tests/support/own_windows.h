#pragma once
#include <windows.h>

#include "support/handles.h"

// Windows of the test's own.

// Puts the keyboard focus on a window of the test's own, so that the
// session's hotkeys fire (Wine delivers them only while one of its windows
// has the focus).
class FocusWindow {
public:
    FocusWindow();
    HWND hwnd() const { return window_.get(); }
    void activate();

private:
    UniqueWindow window_;
};

// A window with the given title, shown without being activated, answering
// messages on a thread of its own as a live program would.
class TitledWindow {
public:
    explicit TitledWindow(const char* title);
    ~TitledWindow();
    TitledWindow(const TitledWindow&) = delete;
    TitledWindow& operator=(const TitledWindow&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    static DWORD WINAPI run(void* self);
    const char* title_;
    volatile HWND hwnd_ = nullptr;
    UniqueHandle thread_;
};
