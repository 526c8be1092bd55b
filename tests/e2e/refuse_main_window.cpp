// A system-wide window-creation hook that refuses the launcher's main window,
// as security software may: loaded into every process that creates a window
// while the test holds the hook.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK refuseMainWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        char className[32] = "";
        GetClassNameA(reinterpret_cast<HWND>(wParam), className, sizeof className);
        if (lstrcmpA(className, "WTWindow") == 0) return 1;  // the creation fails
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
