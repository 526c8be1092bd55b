#pragma once
#include <windows.h>

// The mouse as a user moves it. Input::Wine is real input through
// SendInput, which Wine delivers to its windows; Input::X is real input at
// the X level (xdotool), which a window manager sees too: it activates the
// window clicked and moves the window dragged.
enum class Input { Wine, X };
void moveMouseTo(POINT screen, Input input = Input::Wine);
void pressLeft(Input input = Input::Wine);
void releaseLeft(Input input = Input::Wine);

// A point of a window's client area on the screen.
POINT onScreen(HWND window, int x, int y);
// The middle of a window's client area on the screen.
POINT middleOf(HWND window);

// Parks the pointer on the desktop, away from every window.
void parkPointer();
