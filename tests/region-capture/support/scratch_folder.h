#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "wide_files.h"

// A folder of its own in the temporary folder for one test: emptied first
// and removed, with what it holds, at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const wchar_t* name) : path_(temporaryFolder() + name) {
        CreateDirectoryW(path_.c_str(), nullptr);
        clear();
    }
    ~ScratchFolder() {
        clear();
        RemoveDirectoryW(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }
    std::vector<std::wstring> names() const { return namesIn(path_); }

private:
    void clear() {
        for (const std::wstring& name : names()) removeFile(*this / name);  // read-only ones too
    }
    std::wstring path_;
};
