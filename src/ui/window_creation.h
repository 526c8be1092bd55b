#pragma once
#include "ui/window_description.h"

// Makes the main window and its controls from the description, the window
// hidden and each control shown or hidden by its own flag; the window
// layer's state records them. False when a window cannot be made.
bool createMainWindow(const WindowDescription& description);
