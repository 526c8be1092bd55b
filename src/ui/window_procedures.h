#pragma once
#include <windows.h>

// The window layer's three window procedures: the main window's, the one of
// its own controls' class, and the one that subclasses the system's BUTTON
// windows (the group box and the radio buttons).
LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK systemButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
