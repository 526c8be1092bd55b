#pragma once
#include <windows.h>

#include "pin/pin_window.h"

// The tool started as a pin process: shows the picture in the section it
// was handed, and ends when its pin closes. False when the section holds
// no picture or no window could be made.
bool runPinMode(HANDLE section, const PinCommands& commands);
