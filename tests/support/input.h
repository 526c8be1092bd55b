#pragma once
#include <windows.h>

#include <string>

// Keys and the mouse as a user gives them. Input::Wine is real input through
// SendInput, which Wine delivers to its windows; Input::X is real input at the
// X level (xdotool), which a window manager sees too: it activates the window
// clicked and moves the window dragged, and a window holding the mouse capture
// hears nothing of moves over another thread's windows, as on Windows.
enum class Input { Wine, X };

// Starts a Unix program ("Z:/bin/sh") with its arguments; it does not wait for its end.
void runUnixProgram(const std::string& program, const std::string& arguments);
// Runs xdotool with the arguments ("key ctrl+c", "click --repeat 2 1"): input
// at the X level, to the window that the window manager gave the keyboard.
// It does not wait: callers wait for the effect.
void xdotool(const std::string& arguments);

// Down and up.
void pressKey(WORD virtualKey);
// Only down (again, as a held key repeats) or only up.
void sendKey(WORD virtualKey, bool up);
// The modifier down, the key pressed, the modifier up. Input::X gives the
// chord at the X level in one xdotool run and returns once the modifier's
// release has reached Wine's input queue, so that later input comes after it:
// Wine sets its modifiers to X's keyboard state whenever the pointer enters
// one of its windows or a window gets the focus, which lets go of a modifier
// given through SendInput alone mid-chord. False when the chord did not
// arrive in time. Keys as SHIFT, CONTROL, MENU, letters, digits, arrows, Escape.
bool pressChord(WORD modifier, WORD key, Input input = Input::X);

// Moves the pointer to a point of the virtual screen and waits until it is there.
// True once the pointer is there.
bool moveMouseTo(POINT screen, Input input = Input::Wine);
// One mouse input through SendInput at a point of the virtual screen, with
// buttons such as MOUSEEVENTF_LEFTDOWN (or 0 to move only); no waiting.
void sendMouseAt(DWORD buttons, POINT screen);
void pressLeft(Input input = Input::Wine);
void releaseLeft(Input input = Input::Wine);
void clickAt(POINT screen);
void rightClickAt(POINT screen);
// Press, halfway, there, release.
void dragMouse(POINT from, POINT to, Input input = Input::Wine);
// The same drag at the X level in one go, faster than a program takes its
// input, then a pixel on to the right; returns once the X server has had it all.
void flingMouse(POINT from, POINT to);
// Parks the pointer on the desktop, away from every window.
void parkPointer();

// A point of a window's client area on the screen.
POINT onScreen(HWND window, int x, int y);
// The middle of a window's client area on the screen.
POINT middleOf(HWND window);
