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

// The window procedure of a window made for an object: CreateWindowExW is
// given the object, which is kept in GWLP_USERDATA from WM_NCCREATE on, and
// every message then goes to its handle(message, wParam, lParam). The class
// befriends this template when those members are private.
template <typename Owner>
LRESULT CALLBACK ownerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->window_ = window;
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner) return DefWindowProcW(window, message, wParam, lParam);
    return owner->handle(message, wParam, lParam);
}
