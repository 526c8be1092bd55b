#pragma once
#include <windows.h>

// Keys and the mouse as a user gives them: real input through SendInput.

// Down and up.
void pressKey(WORD virtualKey);
// Only down (again, as a held key repeats) or only up.
void sendKey(WORD virtualKey, bool up);
// The modifier down, the key pressed, the modifier up.
void pressChord(WORD modifier, WORD key);

// Moves the pointer to a point of the virtual screen and waits until it is there.
void moveMouseTo(POINT screen);
void pressLeft();
void releaseLeft();
void clickAt(POINT screen);
void rightClickAt(POINT screen);
// Press, halfway, there, release.
void dragMouse(POINT from, POINT to);
// Parks the pointer on the desktop, away from every window.
void parkPointer();

// A point of a window's client area on the screen.
POINT onScreen(HWND window, int x, int y);
// The middle of a window's client area on the screen.
POINT middleOf(HWND window);
