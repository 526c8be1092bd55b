#include "output/safe_replace.h"

#include <wchar.h>

#include "base/wide_text.h"
#include "win32/handles.h"
#include "win32/whole_file.h"

namespace {

constexpr int NAME_ATTEMPTS = 100;

// A new, empty file of a name of our own beside the target: in the same
// folder, so that moving it over the target is a rename on one volume.
UniqueHandle createNeighbour(const wchar_t* target, WideText& name, DWORD& error) {
    const wchar_t* slash = wcsrchr(target, L'\\');
    const size_t folderLength = slash ? static_cast<size_t>(slash - target + 1) : 0;
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        name = WideText();
        name.append(target, folderLength).append(L"~rc").appendNumber(GetCurrentProcessId());
        name.append(L"-").appendNumber(attempt).append(L".tmp");
        if (name.failed()) {
            error = ERROR_NOT_ENOUGH_MEMORY;
            return UniqueHandle();
        }
        UniqueHandle file(CreateFileW(name.text(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid()) return file;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return UniqueHandle();
}

}  // namespace

DWORD replaceFileSafely(const wchar_t* target, const void* data, DWORD size) {
    // Windows refuses to replace a read-only file; Wine's move does not, so the mark is honoured here.
    const DWORD attributes = GetFileAttributesW(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
    WideText temporary;
    DWORD error = 0;
    UniqueHandle file = createNeighbour(target, temporary, error);
    if (!file.valid()) return error;
    const ByteBlock bytes = {data, size};
    error = writeAllBlocks(file.get(), &bytes, 1);
    // On disk before it takes the target's place, so that a crash cannot leave an empty picture there.
    if (!error && !FlushFileBuffers(file.get())) error = GetLastError();
    if (!file.close() && !error) error = GetLastError();
    if (!error && !MoveFileExW(temporary.text(), target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error) DeleteFileW(temporary.text());
    return error;
}
