// The history as a user and a script meet it: every picture that leaves the
// tool is kept in %LOCALAPPDATA%\Zelvik\history, --last saves the newest
// again, --no-history leaves no trace, H in the overlay brings back the last
// regions, Shift+H shows its pictures to copy, pin, save or remove, and a
// history that is damaged or cannot be written stops nothing.
#include <algorithm>

#include "base/texts.h"
#include "capture_fixture.h"
#include "history_folder.h"
#include "output/history_entries.h"
#include "output/image_encoding.h"
#include "pin_ending.h"
#include "save_dialog_driver.h"
#include "scratch_folder.h"
#include "support/window_search.h"
#include "support/x_focus.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

std::wstring regionName(const RECT& box) {
    return std::to_wstring(box.left) + L"," + std::to_wstring(box.top) + L"," + std::to_wstring(box.right - box.left) +
           L"," + std::to_wstring(box.bottom - box.top);
}

// The history's entries, oldest first (their names sort by time).
std::vector<std::wstring> entries() {
    std::vector<std::wstring> found;
    for (const std::wstring& name : namesIn(historyFolder())) {
        HistoryEntry entry;
        if (readHistoryName(name.c_str(), entry)) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool endsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// An entry's file as the history writes it, of a picture of one colour.
std::string entryBytes(int width, int height) {
    std::string bytes(BMP_HEADERS_SIZE, '\0');
    bytes.resize(writeBmpHeaders(width, height, reinterpret_cast<BYTE*>(&bytes[0])), '\x40');
    return bytes;
}

std::wstring entryName(ULONGLONG stamp, const Box& region) {
    wchar_t name[HISTORY_NAME_ROOM];
    historyName(HistoryEntry{stamp, 0, region}, name);
    return name;
}

class RegionCaptureKeptHistory : public RegionCaptureFixture {
protected:
    void SetUp() override {
        RegionCaptureFixture::SetUp();
        emptyHistory();
    }
    void TearDown() override {
        restore();
        emptyHistory();
    }
    // An unattended capture of the box into a temporary file; returns its exit code.
    DWORD capture(const RECT& box, const std::wstring& more = L"") {
        const std::wstring path = temporaryFolder() + L"history-capture.png";
        const ToolRun run = runTool(L"--out " + quoted(path) + L" --region " + regionName(box) + more);
        removeFile(path);
        EXPECT_EQ(run.error, "") << utf8(more);
        return run.exitCode;
    }
    // Replaces the history's folder (or the folder above it) by a file.
    void blockWith(const std::wstring& path) {
        removeTree(utf8(path));
        ASSERT_TRUE(writeFileBytes(path, "not a folder"));
        blocked_ = path;
    }
    void restore() {
        if (blocked_.empty()) return;
        removeFile(blocked_);
        CreateDirectoryW(blocked_.c_str(), nullptr);
        CreateDirectoryW(historyFolder().c_str(), nullptr);
        blocked_.clear();
    }

    std::wstring blocked_;
};

const RECT FIRST = {260, 210, 340, 270};
const RECT SECOND = {300, 250, 350, 290};

TEST_F(RegionCaptureKeptHistory, AnUnattendedCaptureIsKeptAndLastSavesItAgain) {
    const struct {
        const wchar_t* more;
        DWORD code;
    } cases[] = {
        {L"", 0},
        // A long capture over a window that does not scroll keeps its one screen.
        {L" --scroll", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.more));
        emptyHistory();
        const std::wstring path = temporaryFolder() + L"history-capture.png";
        const ToolRun taken = runTool(L"--out " + quoted(path) + L" --region " + regionName(FIRST) + c.more);
        removeFile(path);
        ASSERT_EQ(taken.exitCode, c.code) << taken.error;
        const std::vector<std::wstring> kept = entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(endsWith(kept[0], L"_" + regionName(FIRST) + L".bmp")) << utf8(kept[0]);
        EXPECT_TRUE(holdsPattern(imageFromBmpBytes(readFileBytes(historyFolder() + kept[0])), pattern_, FIRST));
        for (const wchar_t* again : {L"history-again.bmp", L"history-again.png"}) {
            const std::wstring out = temporaryFolder() + again;
            removeFile(out);
            const ToolRun last = runTool(L"--last --out " + quoted(out));
            ASSERT_EQ(last.exitCode, 0u) << last.error;
            EXPECT_EQ(last.windowsShown, 0);
            EXPECT_TRUE(holdsPattern(imageFromFile(utf8(out)), pattern_, FIRST)) << utf8(again);
            removeFile(out);
        }
        EXPECT_EQ(entries(), kept) << "--last keeps nothing new";
    }
}

TEST_F(RegionCaptureKeptHistory, NoHistoryLeavesNoTraceAndLastThenSaysTheHistoryIsEmpty) {
    ASSERT_EQ(capture(FIRST, L" --no-history"), 0u);
    EXPECT_TRUE(entries().empty());
    const std::wstring out = temporaryFolder() + L"history-none.png";
    removeFile(out);
    const ToolRun last = runTool(L"--last --out " + quoted(out));
    EXPECT_EQ(last.exitCode, 1u);
    EXPECT_NE(last.error.find(utf8(texts().historyEmpty)), std::string::npos) << last.error;
    EXPECT_FALSE(fileExists(out));
    // --last alone has nowhere to save.
    EXPECT_EQ(runTool(L"--last").exitCode, 2u);
}

TEST_F(RegionCaptureKeptHistory, DamagedEntriesAreSkippedAndSaidForeignFilesLeftAlone) {
    ASSERT_EQ(capture(FIRST), 0u);
    const std::wstring folder = historyFolder();
    // Newer than the real entry: each is tried first, and skipped.
    const std::wstring damaged[] = {entryName(~0ull - 1, Box{1, 1, 11, 11}), entryName(~0ull - 2, Box{2, 2, 4, 4})};
    ASSERT_TRUE(writeFileBytes(folder + damaged[0], "not a picture"));
    ASSERT_TRUE(writeFileBytes(folder + damaged[1], entryBytes(2, 2).substr(0, 60)));
    const std::wstring foreign[] = {L"notes.txt", L"holiday.bmp", L"~rc-x.tmp"};
    for (const std::wstring& name : foreign) ASSERT_TRUE(writeFileBytes(folder + name, "someone else's"));
    ASSERT_TRUE(CreateDirectoryW((folder + entryName(~0ull, Box{0, 0, 5, 5})).c_str(), nullptr));

    const std::wstring out = temporaryFolder() + L"history-damaged.bmp";
    const ToolRun last = runTool(L"--last --out " + quoted(out));
    ASSERT_EQ(last.exitCode, 0u) << last.error;
    EXPECT_TRUE(holdsPattern(imageFromBmpBytes(readFileBytes(out)), pattern_, FIRST));
    for (const std::wstring& name : damaged)
        EXPECT_NE(last.error.find(utf8(name)), std::string::npos) << "not said: " << utf8(name) << "\n" << last.error;
    removeFile(out);
    // A capture with such a folder is kept as any other.
    ASSERT_EQ(capture(SECOND), 0u);
    const std::vector<std::wstring> kept = entries();
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(),
                            [](const std::wstring& name) { return endsWith(name, L"_" + regionName(SECOND) + L".bmp"); }));
    for (const std::wstring& name : foreign) EXPECT_TRUE(fileExists(folder + name)) << utf8(name);
}

TEST_F(RegionCaptureKeptHistory, TheOldestGoBeyondTheBoundAndLeftoversWithTheNextCapture) {
    const std::wstring folder = historyFolder();
    std::vector<std::wstring> old;
    for (int i = 1; i <= HISTORY_MAX_ENTRIES; ++i) {
        old.push_back(entryName(i, Box{0, 0, 2, 2}));
        ASSERT_TRUE(writeFileBytes(folder + old.back(), entryBytes(2, 2)));
    }
    ASSERT_TRUE(writeFileBytes(folder + L"keep me.txt", "foreign"));
    // What a copy killed while keeping its picture leaves: gone with the next.
    ASSERT_TRUE(writeFileBytes(folder + L"~rc4242-0.tmp", entryBytes(2, 2).substr(0, 30)));
    ASSERT_EQ(capture(FIRST), 0u);
    EXPECT_FALSE(fileExists(folder + L"~rc4242-0.tmp"));
    const std::vector<std::wstring> kept = entries();
    ASSERT_EQ(kept.size(), static_cast<size_t>(HISTORY_MAX_ENTRIES));
    EXPECT_EQ(kept.front(), old[1]) << "the oldest went first";
    EXPECT_TRUE(endsWith(kept.back(), L"_" + regionName(FIRST) + L".bmp"));
    EXPECT_TRUE(fileExists(folder + L"keep me.txt"));
}

TEST_F(RegionCaptureKeptHistory, AHistoryThatCannotBeWrittenNeverStopsACapture) {
    const std::wstring history = historyFolder();
    const std::wstring zelvik = history.substr(0, history.size() - std::wstring(L"history\\").size() - 1);
    for (const std::wstring& blocked : {history.substr(0, history.size() - 1), zelvik}) {
        SCOPED_TRACE(utf8(blocked));
        blockWith(blocked);
        const std::wstring path = temporaryFolder() + L"history-blocked.bmp";
        const ToolRun run = runTool(L"--out " + quoted(path) + L" --region " + regionName(FIRST));
        EXPECT_EQ(run.exitCode, 0u) << run.error;
        EXPECT_EQ(run.error, "");
        EXPECT_TRUE(holdsPattern(imageFromBmpBytes(readFileBytes(path)), pattern_, FIRST));
        removeFile(path);
        EXPECT_EQ(runTool(L"--last --out " + quoted(path)).exitCode, 1u) << "nothing was kept";
        restore();
    }
}

// Waits until the window manager has given the window the keyboard at the X level.
bool hasXFocus(HWND window) { return waitForXFocus(window, nullptr); }

TEST_F(RegionCaptureKeptHistory, TheRecallKeyBringsBackTheLastRegionsOneByOne) {
    const struct {
        const char* keys;
        RECT box;
    } cases[] = {
        {"h", SECOND},
        {"h h", FIRST},
        // Past the oldest, the oldest stays.
        {"h h h", FIRST},
        // A selection of one's own, then the last region over it.
        {"Right h", SECOND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        emptyHistory();
        ASSERT_EQ(capture(FIRST), 0u);
        ASSERT_EQ(capture(SECOND), 0u);
        startTool(std::string(c.keys).find("Right") == 0 ? "--region 210,160,20,20" : "");
        ASSERT_TRUE(hasXFocus(session_->overlay()));
        xdotool(std::string("key ") + c.keys + " Return");
        ASSERT_EQ(session_->waitForExit(), 0u);
        EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, c.box));
        // The copy is kept too, with the region it recalled.
        const std::vector<std::wstring> kept = entries();
        ASSERT_EQ(kept.size(), 3u);
        EXPECT_TRUE(endsWith(kept.back(), L"_" + regionName(c.box) + L".bmp")) << utf8(kept.back());
    }
}

TEST_F(RegionCaptureKeptHistory, ACopiedOrPinnedSelectionIsKeptWithItsRegion) {
    const struct {
        const char* key;
    } cases[] = {{"Return"}, {"F3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        emptyHistory();
        startTool("--region " + utf8(regionName(SECOND)));
        ASSERT_TRUE(hasXFocus(session_->overlay()));
        xdotool(std::string("key ") + c.key);
        ASSERT_EQ(session_->waitForExit(), 0u);
        HWND pin = nullptr;
        if (std::string(c.key) == "F3") {
            waitUntil([&] {
                pin = findTopLevelWindow([](HWND w) { return windowClass(w) == "ZelvikPin" && IsWindowVisible(w); });
                return pin != nullptr;
            });
            EXPECT_NE(pin, nullptr) << "no pin on the screen";
        }
        const std::vector<std::wstring> kept = entries();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(endsWith(kept[0], L"_" + regionName(SECOND) + L".bmp")) << utf8(kept[0]);
        EXPECT_TRUE(holdsPattern(imageFromBmpBytes(readFileBytes(historyFolder() + kept[0])), pattern_, SECOND));
        if (pin) endPinProcess(nullptr, pin);
    }
}

// On the 1024 × 768 screen the strip crosses the middle: its cells are 160
// × 120 and 12 apart from x 12, y 324, the newest first; a click on the
// second one.
constexpr const char* CLICK_SECOND_CELL = "mousemove 264 384 click 1";
// Not for xdotool: waits until the second cell is chosen (its white frame
// shows), since a key sent after a click may reach the overlay first.
constexpr const char* SECOND_CHOSEN = "second chosen";

bool secondChosen() {
    return waitUntil([] { return screenPixel(POINT{9 + 172, 330}) == RGB(255, 255, 255); });
}

// Shift+H, then waits until the strip shows: the newest picture, SECOND (50
// × 40, small enough to show as it is), in the middle of the first cell,
// inside the white frame of the chosen one. A click sent before the strip
// shows could reach the overlay before Shift+H does.
::testing::AssertionResult showStrip(const PatternWindow& pattern) {
    // The strip of the tool before may still be on the X screen for a moment.
    if (!waitUntil([] { return screenPixel(POINT{9, 330}) != RGB(255, 255, 255); }))
        return ::testing::AssertionFailure() << "a strip is on the screen already";
    xdotool("key shift+h");
    const RECT newest = {12 + 55, 324 + 40, 12 + 55 + 50, 324 + 40 + 40};
    Image shown;
    if (waitUntil([&] {
            return screenPixel(POINT{9, 330}) == RGB(255, 255, 255) && (shown = captureScreen(newest)) == pattern.picture(SECOND);
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no strip with the newest picture: " << samePixels(shown, pattern.picture(SECOND)).message();
}

TEST_F(RegionCaptureKeptHistory, TheStripCopiesThePictureChosenByKeysOrMouseAndKeepsNoNewEntry) {
    const RECT OWN = {210, 160, 230, 180};
    const struct {
        std::vector<std::string> steps;  // xdotool commands once the strip shows, one after another
        RECT box;
        size_t kept;
    } cases[] = {
        {{"key Return"}, SECOND, 2},
        {{"key Right Return"}, FIRST, 2},
        {{"key Right Right ctrl+c"}, FIRST, 2},
        {{"key Right Left Return"}, SECOND, 2},
        {{CLICK_SECOND_CELL, SECOND_CHOSEN, "key Return"}, FIRST, 2},
        {{"mousemove 264 384 click --repeat 2 --delay 80 1"}, FIRST, 2},
        // Delete removes the newest's file; the one before takes its place.
        {{"key Delete Return"}, FIRST, 1},
        // Esc or Shift+H again: back to choosing, the selection as it was; its copy is kept.
        {{"key Escape Return"}, OWN, 3},
        {{"key shift+h Return"}, OWN, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.front() + " ... " + c.steps.back());
        emptyHistory();
        ASSERT_EQ(capture(FIRST), 0u);
        ASSERT_EQ(capture(SECOND), 0u);
        const std::vector<std::wstring> before = entries();
        ASSERT_TRUE(setClipboardText(CLIPBOARD_BEFORE));
        startTool("--region " + utf8(regionName(OWN)));
        ASSERT_TRUE(hasXFocus(session_->overlay()));
        ASSERT_TRUE(showStrip(pattern_));
        for (const std::string& step : c.steps) {
            if (step != SECOND_CHOSEN) xdotool(step);
            else ASSERT_TRUE(secondChosen());
        }
        ASSERT_EQ(session_->waitForExit(), 0u);
        EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, c.box));
        const std::vector<std::wstring> kept = entries();
        EXPECT_EQ(kept.size(), c.kept);
        // The older entry stays; the removed one's file is gone.
        if (c.kept == 1) EXPECT_EQ(kept, std::vector<std::wstring>{before[0]});
    }
}

// The history as the strip's tests make it: FIRST, then SECOND; then the
// overlay with a little selection of its own, and the strip over it.
const RECT OWN_SELECTION = {210, 160, 230, 180};

TEST_F(RegionCaptureKeptHistory, TheStripSkipsDamagedEntriesAndLeavesThemAlone) {
    ASSERT_EQ(capture(FIRST), 0u);
    ASSERT_EQ(capture(SECOND), 0u);
    const std::wstring folder = historyFolder();
    // Newer than both: each would show first.
    const std::wstring damaged[] = {entryName(~0ull - 1, Box{1, 1, 11, 11}), entryName(~0ull - 2, Box{2, 2, 4, 4})};
    ASSERT_TRUE(writeFileBytes(folder + damaged[0], "not a picture"));
    ASSERT_TRUE(writeFileBytes(folder + damaged[1], entryBytes(2, 2).substr(0, 60)));
    ASSERT_TRUE(CreateDirectoryW((folder + entryName(~0ull, Box{0, 0, 5, 5})).c_str(), nullptr));
    startTool("--region " + utf8(regionName(OWN_SELECTION)));
    ASSERT_TRUE(hasXFocus(session_->overlay()));
    ASSERT_TRUE(showStrip(pattern_));
    xdotool("key Right Return");
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, FIRST));
    for (const std::wstring& name : damaged) EXPECT_TRUE(fileExists(folder + name)) << utf8(name);
}

TEST_F(RegionCaptureKeptHistory, TheStripPinsTheChosenPictureWhereItWasTaken) {
    ASSERT_EQ(capture(FIRST), 0u);
    ASSERT_EQ(capture(SECOND), 0u);
    startTool("--region " + utf8(regionName(OWN_SELECTION)));
    ASSERT_TRUE(hasXFocus(session_->overlay()));
    ASSERT_TRUE(showStrip(pattern_));
    xdotool("key Right F3");
    ASSERT_EQ(session_->waitForExit(), 0u) << "the capture went on";
    HWND pin = nullptr;
    waitUntil([&] {
        pin = findTopLevelWindow([](HWND w) { return windowClass(w) == "ZelvikPin" && IsWindowVisible(w); });
        return pin != nullptr;
    });
    ASSERT_NE(pin, nullptr) << "no pin on the screen";
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, windowProcessId(pin));
    // With the pattern gone, only the pin can show its pixels there.
    ShowWindow(pattern_.hwnd(), SW_HIDE);
    POINT origin = {0, 0};
    ClientToScreen(pin, &origin);
    EXPECT_EQ(origin.x, FIRST.left);
    EXPECT_EQ(origin.y, FIRST.top);
    const Image expected = pattern_.picture(FIRST);
    Image shown;
    EXPECT_TRUE(waitUntil([&] { return (shown = captureClient(pin)) == expected; }))
        << samePixels(shown, expected).message();
    EXPECT_EQ(entries().size(), 2u) << "a picture from the history was kept again";
    endPinProcess(process, pin);
    if (process) CloseHandle(process);
}

TEST_F(RegionCaptureKeptHistory, TheStripSavesTheChosenPictureAgainThroughTheSaveDialog) {
    ScratchFolder folder(L"strip-save");
    ASSERT_EQ(capture(FIRST), 0u);
    ASSERT_EQ(capture(SECOND), 0u);
    startTool("--region " + utf8(regionName(OWN_SELECTION)));
    ASSERT_TRUE(hasXFocus(session_->overlay()));
    ASSERT_TRUE(showStrip(pattern_));
    xdotool("key Right");
    ASSERT_TRUE(secondChosen());
    const SaveDialog dialog = openSaveDialog(*session_);
    ASSERT_TRUE(dialog.ready()) << "no Save dialog offering a name";
    saveAs(dialog, folder / L"again.png");
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(imageFromFile(utf8(folder / L"again.png")), pattern_, FIRST));
    EXPECT_EQ(entries().size(), 2u) << "a picture from the history was kept again";
}

// Adds the text a window gives, and a line's end, to the std::wstring at text.
BOOL CALLBACK addWindowText(HWND window, LPARAM text) {
    wchar_t given[1024] = L"";
    DWORD_PTR ignored;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(given), SMTO_NORMAL, 5000, &ignored);
    *reinterpret_cast<std::wstring*>(text) += std::wstring(given) + L"\n";
    return TRUE;
}

TEST_F(RegionCaptureKeptHistory, AnEmptyHistorySaysSoAndTheSelectionStays) {
    startTool("--region " + utf8(regionName(OWN_SELECTION)));
    ASSERT_TRUE(hasXFocus(session_->overlay()));
    xdotool("key shift+h");
    const HWND box = session_->waitForMessageBox();
    ASSERT_NE(box, nullptr) << "nothing said";
    std::wstring said;
    EnumChildWindows(box, addWindowText, reinterpret_cast<LPARAM>(&said));
    EXPECT_NE(said.find(texts().historyEmpty), std::wstring::npos) << utf8(said);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitUntil([&] { return session_->overlayHasKeyboard(); }));
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, OWN_SELECTION));
}

}  // namespace
