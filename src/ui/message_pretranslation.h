#pragma once
#include <windows.h>

// Messages that the main window examines before they are dispatched
// (dragging, Esc, presses on controls); true when the message is consumed.
bool preTranslateMessage(const MSG& message);
