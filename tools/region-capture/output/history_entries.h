#pragma once
#include <windows.h>

#include "base/geometry.h"

// The history's bookkeeping, apart from the files: each picture that left
// the tool is one BMP file named "<stamp>_X,Y,W,H.bmp", the stamp its time
// (UTC, in 100-ns steps since 1601, as 16 upper-case hex digits, so that
// names sort by time) and the region where it lay on the screen.

// The bound: the newest entries, at most this many and this many bytes in
// all; the oldest go first.
constexpr int HISTORY_MAX_ENTRIES = 30;
constexpr DWORD HISTORY_MAX_KIB = 256 * 1024;

// Aligned as 32-bit code aligns its stack: a value of 8-byte alignment
// makes each function that holds one realign its stack.
typedef ULONGLONG HistoryStamp __attribute__((aligned(4)));

struct HistoryEntry {
    HistoryStamp stamp;
    DWORD kib;  // the file's size in KiB, rounded down
    Box region;
};

// Room for a name, its end included.
constexpr int HISTORY_NAME_ROOM = 64;
// Writes the entry's name into name (HISTORY_NAME_ROOM characters).
void historyName(const HistoryEntry& entry, wchar_t* name);
// Reads a name exactly as historyName writes it into entry's stamp and
// region; false for any other name, a foreign file.
bool readHistoryName(const wchar_t* name, HistoryEntry& entry);
// The entry that must go to bring the history within its bound: the oldest,
// while there are more entries or KiB than the bound; -1 when none. Called
// after each entry found, it keeps at most HISTORY_MAX_ENTRIES + 1 at a time:
// an entry beyond the bound among some entries is beyond it among all.
int historyEntryBeyondBound(const HistoryEntry* entries, int count);
// The newest entry older than stamp; -1 when there is none.
int newestHistoryEntryBefore(const HistoryEntry* entries, int count, HistoryStamp stamp);
// Puts the entries in order, newest first (one stamped ~0, which no entry
// is before, may come later).
void sortNewestFirst(HistoryEntry* entries, int count);
// Whether the bytes are a picture as the history writes it (a BMP file as
// encodeBmpFile writes it, nothing after): false for a damaged or foreign
// file. Its rows then begin at BMP_HEADERS_SIZE.
bool isHistoryPicture(const BYTE* data, DWORD size);
