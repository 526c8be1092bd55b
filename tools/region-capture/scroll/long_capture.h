#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/picture.h"

// The long capture as the user meets it, once the overlay has gone: the
// screen around the region covered by shown (the virtual screen, screen,
// as the overlay showed it) while the window under the region scrolls (Esc
// or a click anywhere stops it, keeping what was taken), then the result in
// a window of its own. leaving: the window of ours that had the keyboard
// (the overlay), destroyed once the curtain is up; the window under the
// region then gets the keyboard. Returns the exit code.
int runLongCapture(const Box& region, const Box& screen, const Picture& shown, int jpegQuality, HWND leaving);
