#pragma once
#include <windows.h>

// A function of a library loaded at run time, as the type to call it by:
// what is newer than Windows XP, or rarely needed, is found this way.
template <typename Function>
Function entryPoint(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
