#include "output/history_entries.h"

#include <string.h>
#include <wchar.h>

#include "base/region_text.h"
#include "output/image_encoding.h"

namespace {

constexpr int STAMP_DIGITS = 16;

}  // namespace

void historyName(const HistoryEntry& entry, wchar_t* name) {
    const Box& box = entry.region;
    wsprintfW(name, L"%08X%08X_%d,%d,%d,%d.bmp", static_cast<DWORD>(entry.stamp >> 32),
              static_cast<DWORD>(entry.stamp), box.left, box.top, box.width(), box.height());
}

// Kept out of line: copied into its caller it makes the tool larger.
__attribute__((noinline)) bool readHistoryName(const wchar_t* name, HistoryEntry& entry) {
    const wchar_t* text = name;
    entry.stamp = 0;
    for (int i = 0; i < STAMP_DIGITS; ++i, ++text) {
        // Loose here (':' reads as 3): the spelling is checked whole below.
        unsigned digit = *text - L'0';
        if (digit > 9) digit = *text - L'A' + 10;
        if (digit > 15) return false;
        entry.stamp = entry.stamp << 4 | digit;
    }
    // Only the name it would be written under: one spelling per entry.
    wchar_t written[HISTORY_NAME_ROOM];
    if (*text++ != L'_' || !readRegion(text, entry.region)) return false;
    historyName(entry, written);
    return wcscmp(written, name) == 0;
}

int historyEntryBeyondBound(const HistoryEntry* entries, int count) {
    DWORD kib = 0;
    int oldest = 0;
    for (int i = 0; i < count; ++i) {
        kib += entries[i].kib;
        if (entries[i].stamp < entries[oldest].stamp) oldest = i;
    }
    return count > HISTORY_MAX_ENTRIES || kib > HISTORY_MAX_KIB ? oldest : -1;
}

int newestHistoryEntryBefore(const HistoryEntry* entries, int count, HistoryStamp stamp) {
    int newest = -1;
    for (int i = 0; i < count; ++i)
        if (entries[i].stamp < stamp && (newest < 0 || entries[i].stamp > entries[newest].stamp)) newest = i;
    return newest;
}

void sortNewestFirst(HistoryEntry* entries, int count) {
    for (int i = 0; i < count; ++i) {
        // Among those left, the newest comes next (one stamped ~0 stays where it is).
        const int newest = i + larger(0, newestHistoryEntryBefore(entries + i, count - i, ~0ull));
        const HistoryEntry next = entries[newest];
        entries[newest] = entries[i];
        entries[i] = next;
    }
}

bool isHistoryPicture(const BYTE* data, DWORD size) {
    if (size < BMP_HEADERS_SIZE) return false;
    int width, height;
    memcpy(&width, data + 18, sizeof width);
    memcpy(&height, data + 22, sizeof height);
    // Its headers are exactly those it would be written with.
    BYTE headers[BMP_HEADERS_SIZE];
    return canHoldPicture(width, height) && writeBmpHeaders(width, height, headers) == size &&
           memcmp(headers, data, BMP_HEADERS_SIZE) == 0;
}
