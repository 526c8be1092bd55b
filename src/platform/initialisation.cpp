#include "platform/initialisation.h"

#include <windows.h>

void initialisePlatform() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    // By characters: the second byte of a GBK character may be 0x5C ("運").
    char* lastBackslash = nullptr;
    for (char* at = path; *at != '\0'; at = CharNextA(at))
        if (*at == '\\') lastBackslash = at;
    if (lastBackslash == nullptr) return;
    // Keep the backslash of a drive root ("C:\").
    lastBackslash[lastBackslash > path && lastBackslash[-1] == ':' ? 1 : 0] = '\0';
    SetCurrentDirectoryA(path);
}
