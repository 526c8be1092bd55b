#pragma once
#include "ui/window_description.h"
#include "ui/window_layer_state.h"
#include "win32/gdi.h"

// Paints a custom-drawn control in answer to its WM_PAINT.
void paintControl(ControlInstance& control);

// A font of the description (LOGFONT as designed); empty when it cannot be made.
UniqueFont createDescribedFont(const FontDescription& font);
