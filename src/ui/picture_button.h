#pragma once
#include <windows.h>

#include "ui/window_layer_state.h"

// The mouse messages of a picture button: its draw state and its click.
// True when the message was handled.
bool handlePictureButtonMouse(ControlInstance& button, UINT message, WPARAM wParam, LPARAM lParam);
