#pragma once
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "wide_files.h"

// The tool's history folder, with its trailing backslash.
inline std::wstring historyFolder() {
    wchar_t local[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, local))) return L"";
    return std::wstring(local) + L"\\Zelvik\\history\\";
}

// What a user does to empty the history: removes the folder's files (and
// any folder a test made there).
inline void emptyHistory() {
    const std::wstring folder = historyFolder();
    for (const std::wstring& name : namesIn(folder)) {
        RemoveDirectoryW((folder + name).c_str());
        removeFile(folder + name);
    }
}
