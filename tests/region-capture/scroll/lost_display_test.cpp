// The display going while a long capture runs (on Windows: the session
// locked or disconnected, when copies of the screen fail). Under Wine the X
// server's end takes every process on it with it, so here the screen copy
// is the test's own: it copies the real screen a given number of times and
// then fails, as the real one does from then on.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/exit_codes.h"
#include "base/picture.h"
#include "case_name.h"
#include "cli/unattended.h"
#include "scrolling_window.h"
#include "wide_files.h"

namespace {
int copiesBeforeTheDisplayGoes = -1;  // -1: it never goes
}  // namespace

// Stands in for the tool's own (base/screen_copy.cpp), which this program
// does not link.
bool copyScreen(const Picture& picture, const Box& screenBox) {
    if (copiesBeforeTheDisplayGoes == 0) return false;
    if (copiesBeforeTheDisplayGoes > 0) --copiesBeforeTheDisplayGoes;
    HDC screen = GetDC(nullptr);
    const bool copied = BitBlt(picture.dc(), 0, 0, screenBox.width(), screenBox.height(), screen, screenBox.left,
                               screenBox.top, SRCCOPY) != 0;
    ReleaseDC(nullptr, screen);
    GdiFlush();
    return copied;
}

namespace {

constexpr int X = 150, Y = 120, WIDTH = 260, HEIGHT = 300;

// An unattended long capture of the window, a little in from its sides.
Options longCapture(const std::wstring& path) {
    Options options;
    options.hasRegion = true;
    options.region = Box{X + 10, Y, X + WIDTH - 10, Y + HEIGHT};
    options.outPath = path.c_str();
    options.scroll = true;
    return options;
}

// The scrolling window on a thread of its own: the capture drops input to
// windows of its own thread, as it must for the tool's windows.
class WindowOnItsOwnThread {
public:
    WindowOnItsOwnThread() : thread_([this] { run(); }) {
        for (const DWORD start = GetTickCount(); !ready_ && GetTickCount() - start < 10000;) Sleep(10);
    }
    ~WindowOnItsOwnThread() {
        for (const DWORD start = GetTickCount(); !ready_ && GetTickCount() - start < 10000;) Sleep(10);
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    bool shown() const { return ready_ && shown_; }
    int position() const { return position_; }

private:
    void run() {
        threadId_ = GetCurrentThreadId();
        ScrollingWindow window(X, Y, WIDTH, HEIGHT);
        shown_ = window.waitUntilShown();
        ready_ = true;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
            position_ = window.position();
        }
    }

    std::atomic<bool> ready_{false}, shown_{false};
    std::atomic<DWORD> threadId_{0};
    std::atomic<int> position_{0};
    std::thread thread_;
};

struct LostDisplayCase {
    const char* name;
    int copiesBefore;  // screen copies that work before the display goes
    bool scrolledFirst;  // the window had scrolled before it went
};

// A notch's grabs settle within about a dozen copies: by the sixtieth the
// window has scrolled and screens have been joined.
const LostDisplayCase LOST_DISPLAY[] = {
    {"before the first copy", 0, false},
    {"after screens were joined", 60, true},
};

void PrintTo(const LostDisplayCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureLongCaptureLosingTheDisplay : public testing::TestWithParam<LostDisplayCase> {};

TEST_P(RegionCaptureLongCaptureLosingTheDisplay, EndsWithSevenAndWritesNothing) {
    const LostDisplayCase& c = GetParam();
    WindowOnItsOwnThread window;
    ASSERT_TRUE(window.shown());
    const std::wstring path = temporaryFolder() + L"lost display.png";
    removeFile(path);
    copiesBeforeTheDisplayGoes = c.copiesBefore;
    EXPECT_EQ(captureUnattended(longCapture(path)), EXIT_START_FAILED);
    copiesBeforeTheDisplayGoes = -1;
    EXPECT_FALSE(fileExists(path)) << "a picture was written after the display went";
    EXPECT_EQ(window.position() > 0, c.scrolledFirst);
    removeFile(path);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCaptureLongCaptureLosingTheDisplay, testing::ValuesIn(LOST_DISPLAY), CaseName());

// With the display kept, the same capture is whole: the stand-in copies the
// screen as the tool does.
TEST(RegionCaptureLongCaptureKeepingTheDisplay, SavesTheWholeContent) {
    WindowOnItsOwnThread window;
    ASSERT_TRUE(window.shown());
    const std::wstring path = temporaryFolder() + L"kept display.png";
    removeFile(path);
    EXPECT_EQ(captureUnattended(longCapture(path)), EXIT_TAKEN);
    EXPECT_TRUE(fileExists(path));
    EXPECT_GT(window.position(), 0);
    removeFile(path);
}

}  // namespace
