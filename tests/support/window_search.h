#pragma once
#include <windows.h>

#include <functional>
#include <string>

// The first top-level window that match accepts, or null; on another
// desktop when one is given.
HWND findTopLevelWindow(const std::function<bool(HWND)>& match, HDESK desktop = nullptr);

DWORD windowProcessId(HWND window);
std::string windowClass(HWND window);
// The text the system keeps for a window (GetWindowText), read without
// waiting for its program, which may be busy.
std::string windowText(HWND window);
// The text the window itself gives (WM_GETTEXT), waiting up to 5 s for it:
// across processes GetWindowText does not ask, and an edit box would read
// as empty.
std::string askWindowText(HWND window);
