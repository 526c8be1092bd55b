#pragma once
#include <windows.h>

// The owners the tests use: the programs' own, and a few for what only the
// tests hold (windows, registry keys, desktops).
#include "win32/gdi.h"
#include "win32/handles.h"
#include "win32/owned.h"

struct WindowTraits : NullIsEmpty {
    static bool free(HWND window) { return DestroyWindow(window) != 0; }
};
struct RegistryKeyTraits : NullIsEmpty {
    static bool free(HKEY key) { return RegCloseKey(key) == ERROR_SUCCESS; }
};
struct DesktopTraits : NullIsEmpty {
    static bool free(HDESK desktop) { return CloseDesktop(desktop) != 0; }
};

using UniqueWindow = Owned<HWND, WindowTraits>;
using UniqueRegistryKey = Owned<HKEY, RegistryKeyTraits>;
using UniqueDesktop = Owned<HDESK, DesktopTraits>;
using UniqueGlobal = GlobalMemory;

// The whole screen's DC for the life of the scope.
class ScreenDc : public WindowDc {
public:
    ScreenDc() : WindowDc(nullptr) {}
};
