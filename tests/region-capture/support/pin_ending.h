#pragma once
#include <windows.h>

#include "support/waiting.h"

// Ends a pin process a test left running: its pin (or, without one, pins
// the caller asked to close) is closed as a user would close it, and only a
// process that does not end then is terminated. The pin's window is what
// tells: under 32-bit Wine a handle to the pin process was seen signalled
// while the process lived on with its pin on the screen, over later tests,
// holding the test's output pipe open.
inline void endPinProcess(HANDLE process, HWND pin = nullptr) {
    if (pin && IsWindow(pin)) {
        PostMessageW(pin, WM_CLOSE, 0, 0);
        waitUntil([&] { return !IsWindow(pin); }, 10000);
    }
    if (!process || WaitForSingleObject(process, 10000) == WAIT_OBJECT_0) return;
    TerminateProcess(process, 9);
    WaitForSingleObject(process, 10000);
}
