#pragma once
#include <windows.h>

// Writes the bytes to a new file in the target's folder, flushes it, and
// then moves it over the target in one step: the target is afterwards
// either untouched or the whole new file, never a part of one. target is a
// full path (the \\?\ form for long ones). Returns 0 or the Win32 error; on
// an error no temporary file is left behind.
DWORD replaceFileSafely(const wchar_t* target, const void* data, DWORD size);
