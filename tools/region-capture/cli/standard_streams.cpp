#include "cli/standard_streams.h"

#include <windows.h>

#include "win32/entry_point.h"
#include "base/wide_text.h"
#include "win32/handles.h"

namespace {

bool usable(HANDLE handle) {
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Whether handle is a folder, as FileStandardInformation tells (Wine answers
// GetFileInformationByHandle on such a handle with an error).
bool isFolder(HANDLE handle) {
    struct {
        LARGE_INTEGER allocation, end;
        ULONG links;
        BOOLEAN deletePending, directory;
    } standard = {};
    ULONG_PTR status[2];
    using Query = LONG(WINAPI*)(HANDLE, void*, void*, ULONG, int);
    const auto query = entryPoint<Query>(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile");
    return query && query(handle, status, &standard, sizeof standard, 5) == 0 && standard.directory;
}

// Under Wine, a standard descriptor that the starting shell had closed
// (`>&- 2>&-`) holds what Wine opened first: its current folder, then its
// connection to the wineserver, which a write breaks, ending the process
// with 0 whatever its exit code. A folder is such a stream; so may be a pipe
// among the standard handles after one, which is then never written.
bool closedByTheShell(HANDLE handle, DWORD which) {
    if (isFolder(handle)) return true;
    if (GetFileType(handle) != FILE_TYPE_PIPE) return false;
    for (DWORD before = STD_INPUT_HANDLE; before != which; --before) {
        const HANDLE earlier = GetStdHandle(before);
        if (usable(earlier) && isFolder(earlier)) return true;
    }
    return false;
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
    const DWORD which = stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (usable(handle)) {
        // The shell gave the stream, closed: nothing is written, and no box stands in.
        if (closedByTheShell(handle, which)) return true;
    } else {
        handle = parentConsole();
        if (!handle) return false;
    }
    const int length = lstrlenW(text);
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(handle, &mode)) WriteConsoleW(handle, text, length, &written, nullptr);
    else writeUtf8(handle, text, length);
    return true;
}
