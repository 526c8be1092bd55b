#include "cli/standard_streams.h"

#include <windows.h>

#include "base/wide_text.h"
#include "win32/handles.h"

namespace {

bool usable(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A program of the Windows subsystem gets no console of its own; the one
// of the program that started it (cmd, PowerShell) is found by attaching.
// The handle stays open for the life of the process.
HANDLE parentConsole() {
    static HANDLE console = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED)
            console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
    }
    return usable(console) ? console : nullptr;
}

void writeUtf8(HANDLE handle, const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    HeapMemory memory(HeapAlloc(GetProcessHeap(), 0, size));
    char* bytes = static_cast<char*>(memory.get());
    if (!bytes) return;
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes, size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(handle, bytes, size, &written, nullptr);
}

}  // namespace

bool writeToStream(Stream stream, const wchar_t* text) {
    HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (!usable(handle)) handle = parentConsole();
    if (!handle) return false;
    const int length = lstrlenW(text);
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) WriteConsoleW(handle, text, length, &written, nullptr);
    else writeUtf8(handle, text, length);
    return true;
}
