#include "win32/whole_file.h"

DWORD writeAllBlocks(HANDLE file, const ByteBlock* blocks, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (blocks[i].size == 0) continue;
        DWORD written = 0;
        if (!WriteFile(file, blocks[i].data, blocks[i].size, &written, nullptr)) return GetLastError();
        // A disk file reports a short write only when it has run out of room.
        if (written != blocks[i].size) return ERROR_DISK_FULL;
    }
    return ERROR_SUCCESS;
}
