// The long capture of windows this program did not write, as a user meets
// them: Wine's notepad with a long text, taken over its whole window (its
// menu, its scroll bar, its status bar), and winefile's folder tree. The
// picture is checked against the window's own first and last screens.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "case_name.h"
#include "capture_session.h"
#include "support/child_process.h"
#include "support/input.h"
#include "support/image.h"
#include "support/waiting.h"
#include "test_images.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

constexpr int LINES = 300;

// Pixels of the picture's rows [from, to) that differ from rows [at, ...)
// of a screen, in the picture's columns from left on the screen.
int differing(const Image& picture, int from, int to, const Image& screen, int at, int left) {
    int count = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < picture.width; ++x) count += picture.at(x, y) != screen.at(left + x, at + y - from);
    return count;
}

// A caret may blink between two looks: a line's height of a column or two.
constexpr int CARET_PIXELS = 64;

// The columns of the picture within the region: where its rows a quarter
// down sit in the region's first screen.
int columnOffset(const Image& picture, const Image& first) {
    const int y = first.height / 4;
    for (int left = 0; left + picture.width <= first.width; ++left)
        if (differing(picture, y, y + 16, first, y, left) <= CARET_PIXELS / 4) return left;
    return -1;
}

// The region once two looks in a row agree, after the window was scrolled
// to one end and painted.
Image shownAt(const RECT& region, HWND scrolled, int end) {
    SendMessageW(scrolled, WM_VSCROLL, end, 0);
    UpdateWindow(scrolled);
    Image seen = captureScreen(region), again;
    waitUntil([&] {
        again = captureScreen(region);
        const bool same = again == seen;
        seen = again;
        return same;
    });
    return seen;
}

// The picture taken unattended, with --scroll.
Image takenUnattended(const RECT& region) {
    const std::wstring path = temporaryFolder() + L"foreign window.bmp";
    removeFile(path);
    const ToolRun run = runTool(L"--scroll --region " + std::to_wstring(region.left) + L"," +
                                    std::to_wstring(region.top) + L"," + std::to_wstring(region.right - region.left) +
                                    L"," + std::to_wstring(region.bottom - region.top) + L" --out " + quoted(path),
                                RunSettings{nullptr, 120000});
    EXPECT_EQ(run.exitCode, 0u) << run.error;
    const Image got = imageFromBmpBytes(readFileBytes(path));
    removeFile(path);
    return got;
}

// The picture taken as a user takes it: the tool started, the window
// clicked (which chooses it whole), S, and Enter in the result window.
Image takenByAClickAndS(const RECT& region) {
    CaptureSession session;
    EXPECT_NE(session.waitForOverlay(), nullptr);
    clickAt(POINT{(region.left + region.right) / 2, (region.top + region.bottom) / 2});
    pressKey('S');
    HWND view = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (view = session.visibleWindow("ZelvikLongView")) != nullptr; }, 60000))
        << "no result window";
    EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; })) << "the result has not the keyboard";
    pressKey(VK_RETURN);
    EXPECT_EQ(session.waitForExit(), 0u);
    return clipboardDib();
}

using Taking = Image (*)(const RECT& region);

// Takes the region and checks the picture: narrower than the region (the
// scroll bar left out), its top half a screen as the window shows its
// start, its bottom half a screen as the window shows its end. Returns
// the picture.
Image takeAndCheck(const RECT& region, HWND scrolled, Taking take = takenUnattended) {
    const Image first = shownAt(region, scrolled, SB_TOP);
    const int width = region.right - region.left, height = region.bottom - region.top;
    const Image got = take(region);
    const Image last = shownAt(region, scrolled, SB_BOTTOM);
    EXPECT_LT(got.width, width) << "the scroll bar is in the picture";
    EXPECT_GT(got.height, height) << "only one screen";
    const int left = columnOffset(got, first);
    EXPECT_GE(left, 0) << "the picture does not start as the window's first screen";
    if (left < 0 || got.height <= height) return got;
    // Below the window's top rows (a title that changes colour as the keyboard goes).
    const int top = height / 8;
    EXPECT_LE(differing(got, top, height / 2, first, top, left), CARET_PIXELS) << "the start differs";
    EXPECT_LE(differing(got, got.height - height / 2, got.height, last, height - height / 2, left), CARET_PIXELS)
        << "the end differs";
    return got;
}

// Winefile's folder tree: of its visible list boxes, the leftmost.
BOOL CALLBACK findTree(HWND child, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (lstrcmpiW(name, L"ListBox") != 0 || !IsWindowVisible(child)) return TRUE;
    HWND& tree = *reinterpret_cast<HWND*>(found);
    RECT box, best;
    GetWindowRect(child, &box);
    if (!tree || (GetWindowRect(tree, &best) && box.left < best.left)) tree = child;
    return TRUE;
}

BOOL CALLBACK findWinefile(HWND top, LPARAM found) {
    wchar_t name[32] = {};
    GetClassNameW(top, name, 32);
    if (!IsWindowVisible(top) || lstrcmpiW(name, L"WFS_Frame") != 0) return TRUE;
    EnumChildWindows(top, findTree, found);
    return FALSE;
}

RECT windowOnScreen(HWND window) {
    RECT box = {};
    GetWindowRect(window, &box);
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&box, &box, &screen);
    return box;
}

struct TakingCase {
    const char* name;
    Taking take;
};

const TakingCase TAKINGS[] = {
    {"unattended", takenUnattended},
    {"clicked and S", takenByAClickAndS},
};

void PrintTo(const TakingCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureLongCaptureOfWineNotepad : public testing::TestWithParam<TakingCase> {};

TEST_P(RegionCaptureLongCaptureOfWineNotepad, TakesTheWholeTextExactlyOverTheWholeWindow) {
    const std::wstring file = temporaryFolder() + L"long text.txt";
    {
        std::ofstream text(utf8(file), std::ios::binary);
        for (int i = 0; i < LINES; ++i) text << "Line " << i << ": the quick brown fox " << i * 7919 % 1000 << "\r\n";
    }
    ChildProcess notepad("notepad.exe \"" + utf8(file) + "\"");
    ASSERT_TRUE(notepad.started());
    HWND window = nullptr, edit = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        window = FindWindowW(L"Notepad", nullptr);
        edit = window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
        return edit && IsWindowVisible(window) && SendMessageW(edit, EM_GETLINECOUNT, 0, 0) >= LINES;
    }, 20000));
    SetForegroundWindow(window);
    const RECT region = windowOnScreen(window);
    const Image got = takeAndCheck(region, edit, GetParam().take);
    // Whole lines scrolled: the picture is the first screen and as many
    // lines more as the window's first line at the end is down.
    const int lineHeight = HIWORD(SendMessageW(edit, EM_POSFROMCHAR, SendMessageW(edit, EM_LINEINDEX, 1, 0), 0)) -
                           HIWORD(SendMessageW(edit, EM_POSFROMCHAR, 0, 0));
    const int firstAtEnd = static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    ASSERT_GT(lineHeight, 0);
    ASSERT_GT(firstAtEnd, 0);
    EXPECT_EQ(got.height, region.bottom - region.top + firstAtEnd * lineHeight);
    PostMessageW(window, WM_CLOSE, 0, 0);
    notepad.waitForExit(10000);
    removeFile(file);
}

INSTANTIATE_TEST_SUITE_P(Ways, RegionCaptureLongCaptureOfWineNotepad, testing::ValuesIn(TAKINGS), CaseName());

TEST(RegionCaptureLongCaptureOfWinefile, TakesTheWholeFolderTree) {
    ChildProcess winefile("winefile.exe");
    ASSERT_TRUE(winefile.started());
    HWND tree = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        tree = nullptr;
        EnumWindows(findWinefile, reinterpret_cast<LPARAM>(&tree));
        return tree != nullptr;
    }, 20000)) << "no folder tree";
    const RECT region = windowOnScreen(tree);
    takeAndCheck(region, tree);
    PostMessageW(GetAncestor(tree, GA_ROOT), WM_CLOSE, 0, 0);
    winefile.waitForExit(10000);
}

}  // namespace
