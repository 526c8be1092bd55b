#pragma once
#include <windows.h>

#include "pin/pin_window.h"

// The tool started as a pin process: hands the section it was given to the
// pin process that runs already, or shows its picture itself and then takes
// the pins of later pin processes too, ending when the last one closes.
// False when the section holds no picture or no window could be made.
bool runPinMode(HANDLE section, const PinCommands& commands);
