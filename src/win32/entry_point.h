#pragma once
#include <windows.h>

#include <type_traits>

// Whether Function is a pointer to a function with the Win32 calling
// convention (WINAPI), as the functions that system DLLs export are. On x64
// there is one convention, so every plain function pointer is one.
template <typename Function>
struct IsWinapiFunctionPointer : std::false_type {};
template <typename Result, typename... Arguments>
struct IsWinapiFunctionPointer<Result(WINAPI*)(Arguments...)> : std::true_type {};

// A function of a library loaded at run time, as the type to call it by:
// what is newer than Windows XP, or rarely needed, is found this way. The
// type must say WINAPI: on x86 a call through a pointer without it leaves the
// callee's arguments on the stack, and x64 builds cannot show the mistake.
template <typename Function>
Function entryPoint(HMODULE module, const char* name) {
    static_assert(IsWinapiFunctionPointer<Function>::value,
                  "entryPoint needs a function pointer type declared with WINAPI");
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// A function of a system library loaded at its first use and kept loaded for
// the program's life; null where the system has none. A static of this type
// starts as zeros, so no constructor has to run (the tool has no C runtime
// start-up) and the lookup is made once however often it is asked.
template <typename Function>
class LateEntryPoint {
public:
    Function get(const wchar_t* library, const char* name) {
        if (!looked_) {
            looked_ = true;
            function_ = entryPoint<Function>(LoadLibraryW(library), name);
        }
        return function_;
    }

private:
    bool looked_;
    Function function_;
};
