#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "box_printing.h"
#include "output/history_entries.h"
#include "output/image_encoding.h"

namespace {

TEST(RegionCaptureHistoryNames, OnlyTheNamesTheHistoryWritesAreEntries) {
    const struct {
        const wchar_t* name;
        bool entry;
        ULONGLONG stamp;
        Box region;
    } cases[] = {
        {L"01DB4D6A3F2B1C00_10,20,300,200.bmp", true, 0x01DB4D6A3F2B1C00ull, {10, 20, 310, 220}},
        {L"0000000000000001_-1280,-20,300,200.bmp", true, 1, {-1280, -20, -980, 180}},
        {L"FFFFFFFFFFFFFFFF_0,0,1,1.bmp", true, ~0ull, {0, 0, 1, 1}},
        // Another spelling of a name it writes, or none at all: foreign files.
        {L"01db4d6a3f2b1c00_10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C0_10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C000_10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C0:_10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C0G_10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00", false, 0, {}},
        {L"01DB4D6A3F2B1C00_", false, 0, {}},
        {L"01DB4D6A3F2B1C00_+10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00_010,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00_10,20,0,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00_10,20,300.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00 10,20,300,200.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00_10,20,300,200.BMP", false, 0, {}},
        {L"01DB4D6A3F2B1C00_10,20,300,200.bmp.bmp", false, 0, {}},
        {L"01DB4D6A3F2B1C00_10,20,300,200.png", false, 0, {}},
        {L"~rc1234-0.tmp", false, 0, {}},
        {L"holiday.bmp", false, 0, {}},
        {L"", false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(printable(c.name));
        HistoryEntry entry = {};
        ASSERT_EQ(readHistoryName(c.name, entry), c.entry);
        if (!c.entry) continue;
        EXPECT_EQ(entry.stamp, c.stamp);
        EXPECT_EQ(entry.region, c.region);
        wchar_t written[HISTORY_NAME_ROOM];
        historyName(entry, written);
        EXPECT_EQ(std::wstring(written), c.name);
    }
}

HistoryEntry entry(ULONGLONG stamp, DWORD kib) { return HistoryEntry{stamp, kib, {0, 0, 1, 1}}; }

TEST(RegionCaptureHistoryBound, TheOldestGoesWhileThereAreTooManyEntriesOrBytes) {
    const DWORD big = HISTORY_MAX_KIB / 3;
    const struct {
        const char* name;
        std::vector<HistoryEntry> entries;
        int beyond;  // index of the entry that must go, -1 for none
    } cases[] = {
        {"none", {}, -1},
        {"one small", {entry(5, 1)}, -1},
        {"three within the bytes", {entry(7, big), entry(3, big), entry(9, big)}, -1},
        {"four past the bytes", {entry(7, big), entry(3, big), entry(9, big), entry(4, big)}, 1},
        {"exactly the bytes", {entry(2, HISTORY_MAX_KIB / 2), entry(1, HISTORY_MAX_KIB / 2)}, -1},
        {"one KiB past the bytes", {entry(2, HISTORY_MAX_KIB / 2), entry(1, HISTORY_MAX_KIB / 2 + 1)}, 1},
        {"one larger than the bound", {entry(8, HISTORY_MAX_KIB + 1)}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyEntryBeyondBound(c.entries.data(), static_cast<int>(c.entries.size())), c.beyond) << c.name;

    std::vector<HistoryEntry> full;
    for (int i = 0; i < HISTORY_MAX_ENTRIES; ++i) full.push_back(entry(100 + (i * 7) % HISTORY_MAX_ENTRIES, 1));
    EXPECT_EQ(historyEntryBeyondBound(full.data(), HISTORY_MAX_ENTRIES), -1) << "the bound's entries are kept";
    full.push_back(entry(1000, 1));
    const int beyond = historyEntryBeyondBound(full.data(), HISTORY_MAX_ENTRIES + 1);
    ASSERT_GE(beyond, 0) << "one entry past the bound";
    EXPECT_EQ(full[beyond].stamp, 100u) << "the oldest goes";
}

// Entries found in any order, each followed by as many removals as the bound
// asks (as the history lists its folder), keep exactly the newest that fit.
TEST(RegionCaptureHistoryBound, TrimmingAsEntriesAreFoundKeepsTheNewestThatFit) {
    const struct {
        const char* name;
        std::vector<HistoryEntry> found;
    } cases[] = {
        {"many small, newest first", [] {
             std::vector<HistoryEntry> v;
             for (int i = 60; i > 0; --i) v.push_back(entry(i, 10));
             return v;
         }()},
        {"many small, oldest first", [] {
             std::vector<HistoryEntry> v;
             for (int i = 1; i <= 60; ++i) v.push_back(entry(i, 10));
             return v;
         }()},
        {"large ones mixed", {entry(5, HISTORY_MAX_KIB / 2), entry(9, 10), entry(1, HISTORY_MAX_KIB / 4),
                              entry(7, HISTORY_MAX_KIB / 4), entry(3, 5), entry(8, HISTORY_MAX_KIB / 2)}},
        {"a new one larger than the bound", {entry(1, 10), entry(2, 10), entry(3, HISTORY_MAX_KIB + 5)}},
    };
    for (const auto& c : cases) {
        HistoryEntry list[HISTORY_MAX_ENTRIES + 1];
        int count = 0;
        for (const HistoryEntry& found : c.found) {
            list[count++] = found;
            for (int old; (old = historyEntryBeyondBound(list, count)) >= 0;) list[old] = list[--count];
            ASSERT_LE(count, HISTORY_MAX_ENTRIES) << c.name;
        }
        // The newest first, as long as they fit.
        std::vector<HistoryEntry> newest = c.found;
        std::sort(newest.begin(), newest.end(), [](const HistoryEntry& a, const HistoryEntry& b) { return a.stamp > b.stamp; });
        std::vector<ULONGLONG> expected, kept;
        DWORD kib = 0;
        for (const HistoryEntry& e : newest) {
            if (static_cast<int>(expected.size()) == HISTORY_MAX_ENTRIES || kib + e.kib > HISTORY_MAX_KIB) break;
            kib += e.kib;
            expected.push_back(e.stamp);
        }
        for (int i = 0; i < count; ++i) kept.push_back(list[i].stamp);
        std::sort(kept.rbegin(), kept.rend());
        EXPECT_EQ(kept, expected) << c.name;
    }
}

TEST(RegionCaptureHistoryOrder, TheStripListsTheEntriesNewestFirst) {
    const struct {
        std::vector<ULONGLONG> found;
        std::vector<ULONGLONG> shown;
    } cases[] = {
        {{}, {}},
        {{7}, {7}},
        {{1, 2, 3}, {3, 2, 1}},
        {{3, 2, 1}, {3, 2, 1}},
        {{2, 9, 1, 0x01DB000000000000ull, 5}, {0x01DB000000000000ull, 9, 5, 2, 1}},
    };
    for (const auto& c : cases) {
        std::vector<HistoryEntry> entries;
        for (ULONGLONG stamp : c.found) entries.push_back(entry(stamp, 1));
        sortNewestFirst(entries.data(), static_cast<int>(entries.size()));
        std::vector<ULONGLONG> shown;
        for (const HistoryEntry& e : entries) shown.push_back(e.stamp);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(RegionCaptureHistoryOrder, EachRecallGoesOneEntryFurtherBack) {
    const HistoryEntry entries[] = {entry(30, 1), entry(10, 1), entry(50, 1), entry(20, 1)};
    const struct {
        ULONGLONG before;
        int newest;
    } cases[] = {{~0ull, 2}, {50, 0}, {30, 3}, {20, 1}, {10, -1}, {0, -1}, {25, 3}};
    for (const auto& c : cases) EXPECT_EQ(newestHistoryEntryBefore(entries, 4, c.before), c.newest) << c.before;
    EXPECT_EQ(newestHistoryEntryBefore(entries, 0, ~0ull), -1) << "an empty history";
}

// A BMP file as the history writes it: headers, then rows of 24-bit pixels.
std::string historyFile(int width, int height) {
    std::string bytes(BMP_HEADERS_SIZE, '\0');
    const DWORD size = writeBmpHeaders(width, height, reinterpret_cast<BYTE*>(&bytes[0]));
    bytes.resize(size, '\x5A');
    return bytes;
}

template <typename T>
void put(std::string& bytes, size_t at, T value) {
    memcpy(&bytes[at], &value, sizeof value);
}

TEST(RegionCaptureHistoryPictures, DamagedOrForeignFilesAreNoPicture) {
    const std::string whole = historyFile(5, 3);  // rows of 16 bytes
    ASSERT_EQ(whole.size(), BMP_HEADERS_SIZE + 16 * 3);
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"the file header alone", whole.substr(0, 14)},
        {"the headers alone", whole.substr(0, BMP_HEADERS_SIZE)},
        {"a byte short", whole.substr(0, whole.size() - 1)},
        {"a byte more", whole + "x"},
        {"not BM", [&] { std::string b = whole; b[0] = 'P'; return b; }()},
        {"rows elsewhere", [&] { std::string b = whole; put<DWORD>(b, 10, 60); return b; }()},
        {"a wider header", [&] { std::string b = whole; put<DWORD>(b, 14, 124); return b; }()},
        {"top-down", [&] { std::string b = whole; put<LONG>(b, 22, -3); return b; }()},
        {"no width", [&] { std::string b = whole; put<LONG>(b, 18, 0); return b; }()},
        {"32 bits a pixel", [&] { std::string b = whole; put<WORD>(b, 28, 32); return b; }()},
        {"compressed", [&] { std::string b = whole; put<DWORD>(b, 30, BI_RLE8); return b; }()},
        // A size that would wrap around 32 bits: 65536 × 65536 pixels claimed.
        {"huge", [&] { std::string b = whole; put<LONG>(b, 18, 65536); put<LONG>(b, 22, 65536); return b; }()},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, '\0')},
    };
    EXPECT_TRUE(isHistoryPicture(reinterpret_cast<const BYTE*>(whole.data()), static_cast<DWORD>(whole.size())));
    const std::string tall = historyFile(1, 4000);
    EXPECT_TRUE(isHistoryPicture(reinterpret_cast<const BYTE*>(tall.data()), static_cast<DWORD>(tall.size())));
    for (const auto& c : damaged)
        EXPECT_FALSE(isHistoryPicture(reinterpret_cast<const BYTE*>(c.bytes.data()), static_cast<DWORD>(c.bytes.size())))
            << c.name;
}

}  // namespace
