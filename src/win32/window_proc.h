#pragma once
#include <windows.h>

// Replaces a window's procedure and returns the previous one: the one way
// both programs subclass a window. On 32-bit Windows SetWindowLongPtrA is
// SetWindowLongA with GWL_WNDPROC; the 64-bit test build needs the
// pointer-sized call.
inline WNDPROC replaceWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}
