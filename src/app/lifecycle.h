#pragma once
#include <cstdint>

#include "ui/window_description.h"

// The hotkey identifier that the F2 registration returned; 0 when refused.
extern int32_t captureHotkeyId;

void onMainWindowCreated();
[[noreturn]] void onMainWindowWillBeDestroyed();

// The entry routine: start-up with mainWindow, the message loop, and the end
// after a WM_QUIT from outside.
int runProgramEntry(const WindowDescription& mainWindow);
