#pragma once
#include <windows.h>

#include "win32/owned.h"

// A window of the program's own, destroyed with its owner (and with it the
// windows it owns in turn).
struct WindowTraits : NullIsEmpty {
    static bool free(HWND window) { return DestroyWindow(window) != 0; }
};
using UniqueWindow = Owned<HWND, WindowTraits>;

// A menu not attached to a window (a context menu).
struct MenuTraits : NullIsEmpty {
    static bool free(HMENU menu) { return DestroyMenu(menu) != 0; }
};
using UniqueMenu = Owned<HMENU, MenuTraits>;
