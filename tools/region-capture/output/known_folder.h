#pragma once
#include <windows.h>

// The shell's folder for csidl (CSIDL_MYPICTURES, CSIDL_LOCAL_APPDATA …)
// into folder, which holds MAX_PATH characters; false, with folder empty,
// where the shell has none. shell32 is loaded only for the call: most
// captures never need it, and loading it would slow every start.
bool knownFolder(int csidl, wchar_t* folder);
