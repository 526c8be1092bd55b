#pragma once
#include <windows.h>

#include "pin_window.h"

// The tool started as a pin process: shows the picture in the section it
// was handed, and ends when its pin closes. Returns the exit code: 0, or
// non-zero when the section holds no picture.
int runPinMode(HANDLE section, const PinCommands& commands);
