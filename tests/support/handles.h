#pragma once
#include <windows.h>

// The owners the tests use: the launcher's own, and a few for what only the
// tests hold (windows, registry keys, desktops, the screen's DC).
#include "platform/owned.h"
#include "platform/unique_handle.h"
#include "ui/gdi.h"

struct WindowTraits {
    static void free(HWND window) { DestroyWindow(window); }
};
struct RegistryKeyTraits {
    static void free(HKEY key) { RegCloseKey(key); }
};
struct DesktopTraits {
    static void free(HDESK desktop) { CloseDesktop(desktop); }
};

using UniqueWindow = Owned<HWND, WindowTraits>;
using UniqueRegistryKey = Owned<HKEY, RegistryKeyTraits>;
using UniqueDesktop = Owned<HDESK, DesktopTraits>;
using UniqueGlobal = Owned<HGLOBAL, GlobalTraits>;

// The whole screen's DC for the life of the scope.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() { ReleaseDC(nullptr, dc_); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};
