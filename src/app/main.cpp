#include <windows.h>

#include "app/lifecycle.h"
#include "ui/window_description.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return runProgramEntry(mainWindowDescription); }
