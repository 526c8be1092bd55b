#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "test_images.h"

// Files by their UTF-16 names, which may be long (the \\?\ form) or hold
// characters that no ANSI code page has.
std::wstring temporaryFolder();  // with its trailing backslash
std::string readFileBytes(const std::wstring& path);
bool writeFileBytes(const std::wstring& path, const std::string& bytes);
bool fileExists(const std::wstring& path);
// The names in a folder, "." and ".." left out.
std::vector<std::wstring> namesIn(const std::wstring& folder);
void removeFile(const std::wstring& path);
