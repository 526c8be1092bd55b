#include "output/history.h"

#include <shlobj.h>

#include "output/history_entries.h"
#include "output/image_encoding.h"
#include "output/known_folder.h"
#include "output/saving.h"
#include "win32/handles.h"

// The functions marked noinline are kept out of line: copied into their
// callers they make the tool larger.

namespace {

bool historyOff = false;

}  // namespace

__attribute__((noinline)) bool historyFolder(HistoryPath& path) {
    if (!knownFolder(CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, path.text)) return false;
    lstrcatW(path.text, L"\\Zelvik");
    CreateDirectoryW(path.text, nullptr);
    lstrcatW(path.text, L"\\history\\");
    path.name = path.text + lstrlenW(path.text);
    // One that cannot be made fails at its first use.
    CreateDirectoryW(path.text, nullptr);
    return true;
}

__attribute__((noinline)) int listHistory(HistoryPath& path, HistoryList& list) {
    int count = 0;
    WIN32_FIND_DATAW found;
    lstrcpyW(path.name, L"*.bmp");
    const FindHandle search(FindFirstFileW(path.text, &found));
    if (!search.valid()) return 0;
    do {
        HistoryEntry& entry = list[count];
        // A folder of such a name counts as an entry, a damaged one.
        if (!readHistoryName(found.cFileName, entry)) continue;
        entry.kib = found.nFileSizeHigh << 22 | found.nFileSizeLow >> 10;
        ++count;
        for (int old; (old = historyEntryBeyondBound(list, count)) >= 0;) {
            historyName(list[old], path.name);
            DeleteFileW(path.text);
            list[old] = list[--count];
        }
    } while (FindNextFileW(search.get(), &found));
    return count;
}

__attribute__((noinline)) bool readHistoryPicture(const wchar_t* path, Picture& picture) {
    const UniqueHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // INVALID_FILE_SIZE asks for more memory than there is; a file that
    // shrank meanwhile reads short, and its headers then do not match.
    const DWORD size = GetFileSize(file.get(), nullptr);
    HeapMemory memory(HeapAlloc(GetProcessHeap(), 0, size));
    auto* data = static_cast<BYTE*>(memory.get());
    DWORD read = 0;
    if (!data || !ReadFile(file.get(), data, size, &read, nullptr) || !isHistoryPicture(data, read)) return false;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data + sizeof(BITMAPFILEHEADER));
    const int width = info->bmiHeader.biWidth, height = info->bmiHeader.biHeight;
    return picture.create(width, height) && SetDIBitsToDevice(picture.dc(), 0, 0, width, height, 0, 0, 0, height,
                                                              data + BMP_HEADERS_SIZE, info, DIB_RGB_COLORS) == height;
}

void turnHistoryOff() { historyOff = true; }

__attribute__((noinline)) void keepInHistory(const Picture& picture, const Box& box, const Box& region) {
    HistoryPath path;
    HistoryList list;
    HistoryEntry entry = {0, 0, region};
    if (historyOff || !historyFolder(path)) return;
    GetSystemTimeAsFileTime(reinterpret_cast<FILETIME*>(&entry.stamp));
    historyName(entry, path.name);
    // Saved as any .bmp is, then the oldest go, as far as the bound needs.
    if (!savePicture(picture, box, path.text, 0)) listHistory(path, list);
}

__attribute__((noinline)) int sortedHistory(HistoryPath& path, HistoryList& list) {
    const int count = historyFolder(path) ? listHistory(path, list) : 0;
    sortNewestFirst(list, count);
    return count;
}

__attribute__((noinline)) bool loadNewestFromHistory(Picture& picture, void (*damaged)(const wchar_t* path)) {
    HistoryPath path;
    HistoryList list;
    const int count = sortedHistory(path, list);
    for (int i = 0; i < count; ++i) {
        historyName(list[i], path.name);
        if (readHistoryPicture(path.text, picture)) return true;
        damaged(path.text);
    }
    return false;
}
