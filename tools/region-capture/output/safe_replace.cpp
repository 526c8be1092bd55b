#include "output/safe_replace.h"

#include <wchar.h>

#include "base/wide_text.h"
#include "win32/handles.h"
#include "win32/whole_file.h"

namespace {

constexpr int NAME_ATTEMPTS = 100;

// ~rc<digits>-<digits>.tmp, as createNeighbour names them.
bool isTemporaryName(const wchar_t* name) {
    if (wcsncmp(name, L"~rc", 3) != 0) return false;
    name += 3;
    for (const wchar_t end : {L'-', L'.'}) {
        const wchar_t* digits = name;
        while (*name >= L'0' && *name <= L'9') ++name;
        if (name == digits || *name++ != end) return false;
    }
    return wcscmp(name, L"tmp") == 0;
}

// Removes the temporary files that copies killed while saving left in the
// folder. A copy saving now holds its file open for writing and shares no
// writing, so it cannot be opened here; a file that can is held by nobody,
// whichever process once had its number, and goes when it is closed.
void removeAbandoned(const WideText& folder) {
    WideText pattern;
    pattern.append(folder.text()).append(L"~rc*.tmp");
    WIN32_FIND_DATAW found;
    const FindHandle search(FindFirstFileW(pattern.text(), &found));
    if (!search.valid() || pattern.failed()) return;
    do {
        // The pattern matches short names too; only our own long names count.
        if (!isTemporaryName(found.cFileName)) continue;
        WideText path;
        path.append(folder.text()).append(found.cFileName);
        const UniqueHandle unused(
            CreateFileW(path.text(), DELETE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    } while (FindNextFileW(search.get(), &found));
}

// A new, empty file of a name of our own in the folder: beside the target,
// so that moving it over the target is a rename on one volume. It shares
// only deletion, which the move needs.
UniqueHandle createNeighbour(const WideText& folder, WideText& name, DWORD& error) {
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        name = WideText();
        name.append(folder.text()).append(L"~rc").appendNumber(GetCurrentProcessId());
        name.append(L"-").appendNumber(attempt).append(L".tmp");
        if (name.failed()) {
            error = ERROR_NOT_ENOUGH_MEMORY;
            return UniqueHandle();
        }
        UniqueHandle file(CreateFileW(name.text(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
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
    const wchar_t* slash = wcsrchr(target, L'\\');
    WideText folder;
    folder.append(target, slash ? static_cast<size_t>(slash - target + 1) : 0);
    if (folder.failed()) return ERROR_NOT_ENOUGH_MEMORY;
    removeAbandoned(folder);
    WideText temporary;
    DWORD error = 0;
    // Held open until it has taken the target's place, so that no other copy takes it for abandoned.
    UniqueHandle file = createNeighbour(folder, temporary, error);
    if (!file.valid()) return error;
    const ByteBlock bytes = {data, size};
    error = writeAllBlocks(file.get(), &bytes, 1);
    // On disk before it takes the target's place, so that a crash cannot leave an empty picture there.
    if (!error && !FlushFileBuffers(file.get())) error = GetLastError();
    if (!error && !MoveFileExW(temporary.text(), target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error) {
        file.close();
        DeleteFileW(temporary.text());
    }
    return error;
}
