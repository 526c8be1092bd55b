// The long capture of a real window: the tool scrolls a window of the
// test's own with the wheel and joins what it shows into one picture,
// which must be the window's whole content, header and footer once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "case_name.h"
#include "capture_session.h"
#include "history_folder.h"
#include "test_images.h"
#include "tool_run.h"
#include "wide_files.h"
#include "base/texts.h"
#include "edit/toolbar_layout.h"
#include "scrolling_window.h"
#include "support/files.h"
#include "support/input.h"
#include "support/waiting.h"
#include "support/x_focus.h"

namespace {

constexpr int X = 150, Y = 120, WIDTH = 260, HEIGHT = 300;
// Inside the window, a little in from its sides; all of its height.
constexpr int LEFT = 10, RIGHT = 240;

std::wstring regionArgument() {
    return L"--region " + std::to_wstring(X + LEFT) + L"," + std::to_wstring(Y) + L"," + std::to_wstring(RIGHT - LEFT) +
           L"," + std::to_wstring(HEIGHT);
}

// The first row where two pictures differ, for the failure message.
int firstDifferentRow(const Image& a, const Image& b) {
    for (int y = 0; y < a.height && y < b.height; ++y)
        for (int x = 0; x < a.width && x < b.width; ++x)
            if (a.at(x, y) != b.at(x, y)) return y;
    return a.height < b.height ? a.height : b.height;
}

TEST(RegionCaptureLongCapture, UnattendedGivesTheWholeContentWithHeaderAndFooterOnce) {
    ScrollingWindow window(X, Y, WIDTH, HEIGHT);
    ASSERT_TRUE(window.waitUntilShown());
    const std::wstring path = temporaryFolder() + L"long capture.bmp";
    removeFile(path);
    const ToolRun run = runTool(L"--scroll " + regionArgument() + L" --out " + quoted(path), RunSettings{nullptr, 60000});
    ASSERT_EQ(run.exitCode, 0u) << run.error;
    EXPECT_EQ(run.windowsShown, 0);
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(window.position(), window.lastPosition()) << "the window was not scrolled to its end";
    const Image got = imageFromBmpBytes(readFileBytes(path)), wanted = window.longPicture(LEFT, RIGHT);
    EXPECT_EQ(got.width, wanted.width);
    EXPECT_EQ(got.height, wanted.height);
    EXPECT_TRUE(got == wanted) << "first wrong row " << firstDifferentRow(got, wanted);
    removeFile(path);
}

// Windows that are hard to take whole, taken unattended over all of their
// width: what scrolls comes out whole, and a picture that is not all of the
// content ends with 8 and says why.
struct HardWindowCase {
    const char* name;
    ScrollingQuirks quirks;
    DWORD exitCode;
    const wchar_t* Texts::*message;  // what standard error says; null: nothing
};

const HardWindowCase HARD_WINDOWS[] = {
    {"a scroll bar beside the content", {true, 0, 0, 0, false}, 0, nullptr},
    {"a header that changes by itself", {false, 15, 0, 0, false}, 0, nullptr},
    {"content that changes by itself", {false, 0, 15, 0, false}, 8, &Texts::longChanging},
    {"a window that stops answering", {false, 0, 0, 9000, false}, 8, &Texts::longNotAnswering},
    {"a wheel that does nothing", {false, 0, 0, 0, true}, 8, &Texts::longNotScrolled},
};

void PrintTo(const HardWindowCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureLongCaptureOfAHardWindow : public testing::TestWithParam<HardWindowCase> {};

TEST_P(RegionCaptureLongCaptureOfAHardWindow, TakesWhatScrollsWholeOrEndsWithEightAndSaysWhy) {
    const HardWindowCase& c = GetParam();
    ScrollingWindow window(X, Y, WIDTH, HEIGHT, c.quirks);
    ASSERT_TRUE(window.waitUntilShown() || c.quirks.animatedContentMs || c.quirks.animatedHeaderMs);
    const std::wstring path = temporaryFolder() + L"hard window.bmp";
    removeFile(path);
    const std::wstring region = L"--region " + std::to_wstring(X) + L"," + std::to_wstring(Y) + L"," +
                                std::to_wstring(WIDTH) + L"," + std::to_wstring(HEIGHT);
    const ToolRun run = runTool(L"--scroll " + region + L" --out " + quoted(path), RunSettings{nullptr, 90000});
    ASSERT_EQ(run.exitCode, c.exitCode) << run.error;
    EXPECT_EQ(run.error, c.message ? "region-capture: " + utf8(texts().*c.message) + "\n" : "");
    const Image got = imageFromBmpBytes(readFileBytes(path));
    removeFile(path);
    const int right = c.quirks.scrollBar ? WIDTH - ScrollingWindow::BAR : WIDTH;
    const Image whole = window.longPicture(0, right);
    if (c.exitCode == 0) {
        // The header as it was at some moment; all else exact.
        ASSERT_EQ(got.width, whole.width);
        ASSERT_EQ(got.height, whole.height);
        const RECT below = {0, ScrollingWindow::HEADER, got.width, got.height};
        EXPECT_TRUE(crop(got, below) == crop(whole, below)) << "first wrong row " << firstDifferentRow(got, whole);
    } else if (!c.quirks.animatedContentMs) {
        // What was taken is the content from its start, with the footer.
        const int footer = ScrollingWindow::FOOTER;
        ASSERT_GE(got.height, HEIGHT);
        ASSERT_LT(got.height, whole.height);
        EXPECT_TRUE(crop(got, RECT{0, 0, got.width, got.height - footer}) ==
                    crop(whole, RECT{0, 0, whole.width, got.height - footer}));
    } else {
        EXPECT_GE(got.height, HEIGHT);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCaptureLongCaptureOfAHardWindow, testing::ValuesIn(HARD_WINDOWS),
                         CaseName());

// The tool started with the region chosen, its overlay shown.
class RegionCaptureLongCaptureShown : public testing::Test {
protected:
    virtual ScrollingQuirks quirks() const { return {}; }
    void SetUp() override {
        window_ = std::make_unique<ScrollingWindow>(X, Y, WIDTH, HEIGHT, quirks());
        ASSERT_TRUE(window_->waitUntilShown());
        std::wstring region = regionArgument();
        session_ = std::make_unique<CaptureSession>(utf8(region));
        ASSERT_TRUE(session_->started());
        ASSERT_NE(session_->waitForOverlay(), nullptr);
    }

    // Waits for the result window, handling the scrolling window's messages
    // meanwhile; each look may also act (press Esc halfway).
    template <typename Look>
    HWND waitForResult(Look look) {
        HWND view = nullptr;
        waitUntil(
            [&] {
                pumpMessages();
                look();
                view = session_->visibleWindow("ZelvikLongView");
                return view != nullptr;
            },
            60000);
        return view;
    }

    // The result window, once the window was scrolled to its end, in front.
    void waitForWholeResult() {
        const HWND view = waitForResult([] {});
        ASSERT_NE(view, nullptr) << "no result window";
        EXPECT_EQ(window_->position(), window_->lastPosition());
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; }));
    }

    // Stops it halfway, and checks that what was taken is the content from
    // its start, with the footer, and that Enter copies it with 0.
    template <typename Stop>
    void stopHalfway(Stop stop) {
        pressKey('S');
        bool stopped = false;
        const HWND view = waitForResult([&] {
            if (!stopped && window_->position() >= 300) {
                stop();
                stopped = true;
            }
        });
        ASSERT_NE(view, nullptr) << "no result window";
        ASSERT_TRUE(stopped);
        EXPECT_LT(window_->position(), window_->lastPosition()) << "it did not stop";
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; }));
        pressKey(VK_RETURN);
        ASSERT_EQ(session_->waitForExit(), 0u);
        // The header, the content from its start as far as it went, the footer.
        const Image got = clipboardDib(), whole = window_->longPicture(LEFT, RIGHT);
        const int footer = ScrollingWindow::FOOTER, taken = got.height - ScrollingWindow::HEADER - footer;
        ASSERT_GT(taken, HEIGHT - ScrollingWindow::HEADER - footer) << "only the first grab";
        ASSERT_LT(taken, ScrollingWindow::CONTENT);
        const Image top = crop(whole, RECT{0, 0, whole.width, got.height - footer});
        const Image bottom = crop(whole, RECT{0, whole.height - footer, whole.width, whole.height});
        EXPECT_TRUE(crop(got, RECT{0, 0, got.width, got.height - footer}) == top);
        EXPECT_TRUE(crop(got, RECT{0, got.height - footer, got.width, got.height}) == bottom);
    }

    std::unique_ptr<ScrollingWindow> window_;
    std::unique_ptr<CaptureSession> session_;
};

TEST_F(RegionCaptureLongCaptureShown, SGivesTheSamePictureAndEnterCopiesIt) {
    pressKey('S');
    ASSERT_NO_FATAL_FAILURE(waitForWholeResult());
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    const Image got = clipboardDib(), wanted = window_->longPicture(LEFT, RIGHT);
    EXPECT_EQ(got.height, wanted.height);
    EXPECT_TRUE(got == wanted) << "first wrong row " << firstDifferentRow(got, wanted);
}

// How wide a text is in a font.
int textWidth(const wchar_t* text, int length, const LOGFONTW& look) {
    const HFONT font = CreateFontIndirectW(&look);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ was = SelectObject(screen, font);
    SIZE size = {};
    GetTextExtentPoint32W(screen, text, length, &size);
    SelectObject(screen, was);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return size.cx;
}

// The region is narrower than what the result window's keys say: they are
// in a status line under the picture, which the window is wide enough for,
// as for its title beside the close button and the icon; the picture is
// still whole.
TEST_F(RegionCaptureLongCaptureShown, TheResultWindowsKeysAndTitleAreNeverCut) {
    pressKey('S');
    ASSERT_NO_FATAL_FAILURE(waitForWholeResult());
    const HWND view = session_->visibleWindow("ZelvikLongView");
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    wchar_t title[256] = {};
    const int titleLength = GetWindowTextW(view, title, 256);
    ASSERT_GT(titleLength, 0);
    const HWND line = FindWindowExW(view, nullptr, L"Static", nullptr);
    ASSERT_NE(line, nullptr) << "no status line";
    ASSERT_TRUE(IsWindowVisible(line));
    wchar_t keys[256] = {};
    const int keysLength = GetWindowTextW(line, keys, 256);
    EXPECT_EQ(std::wstring(keys), std::wstring(texts().longViewKeys));
    EXPECT_EQ(std::wstring(title).find(L"Esc"), std::wstring::npos) << "the keys are still in the title";
    const int keysWidth = textWidth(keys, keysLength, metrics.lfStatusFont);
    ASSERT_GT(keysWidth, RIGHT - LEFT) << "the keys fit the region anyway: the test shows nothing";
    RECT shown = {};
    GetClientRect(line, &shown);
    EXPECT_GE(shown.right, keysWidth) << "the status line is cut";
    RECT frame = {};
    GetWindowRect(view, &frame);
    const int room = frame.right - frame.left - 2 * GetSystemMetrics(SM_CXFIXEDFRAME) - GetSystemMetrics(SM_CXSIZE) -
                     GetSystemMetrics(SM_CXSMICON);
    EXPECT_GE(room, textWidth(title, titleLength, metrics.lfCaptionFont)) << "the title is cut";
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(clipboardDib() == window_->longPicture(LEFT, RIGHT));
}

// The picture copied is kept in the history too: --last saves it again.
TEST_F(RegionCaptureLongCaptureShown, TheCopiedPictureIsKeptInTheHistory) {
    emptyHistory();
    pressKey('S');
    ASSERT_NO_FATAL_FAILURE(waitForWholeResult());
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    const std::wstring path = temporaryFolder() + L"long-again.bmp";
    removeFile(path);
    const ToolRun last = runTool(L"--last --out " + quoted(path));
    ASSERT_EQ(last.exitCode, 0u) << last.error;
    const Image kept = imageFromBmpBytes(readFileBytes(path)), wanted = window_->longPicture(LEFT, RIGHT);
    EXPECT_EQ(kept.height, wanted.height);
    EXPECT_TRUE(kept == wanted) << "first wrong row " << firstDifferentRow(kept, wanted);
    removeFile(path);
}

TEST_F(RegionCaptureLongCaptureShown, EscStopsItAndKeepsWhatWasTaken) {
    stopHalfway([] { pressKey(VK_ESCAPE); });
}

// A click where no window of the test is (the desktop, under Wine a window
// it would never hear of) stops it too.
TEST_F(RegionCaptureLongCaptureShown, AClickAnywhereElseStopsItAndKeepsWhatWasTaken) {
    stopHalfway([] { xdotool("mousemove 40 700 click 1"); });
}

// A second copy started meanwhile says so and ends; the first goes on to the end.
TEST_F(RegionCaptureLongCaptureShown, ASecondCopyStartedMeanwhileEndsWithSixAndTheFirstGoesOn) {
    pressKey('S');
    // Watched while the window goes on taking the wheel: a wait here would
    // stop it scrolling, and the capture would rightly end there.
    std::unique_ptr<CaptureSession> second;
    DWORD secondExit = STILL_ACTIVE;
    const HWND view = waitForResult([&] {
        if (!second && window_->position() >= 300) second = std::make_unique<CaptureSession>();
        if (second && secondExit == STILL_ACTIVE && !second->running()) secondExit = second->waitForExit(0);
    });
    ASSERT_NE(view, nullptr) << "no result window";
    if (second && secondExit == STILL_ACTIVE) secondExit = second->waitForExit();
    EXPECT_EQ(secondExit, 6u);
    EXPECT_EQ(window_->position(), window_->lastPosition());
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; }));
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    const Image got = clipboardDib(), wanted = window_->longPicture(LEFT, RIGHT);
    EXPECT_TRUE(got == wanted) << "first wrong row " << firstDifferentRow(got, wanted);
}

TEST_F(RegionCaptureLongCaptureShown, TheToolbarButtonStartsItAndEscDropsTheResult) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const Box canvas{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const Box toolbar = toolbarPlacement(boxOfSize(X + LEFT, Y, RIGHT - LEFT, HEIGHT), canvas, dpi);
    int index = 0;
    while (index < TOOLBAR_BUTTON_COUNT && TOOLBAR_BUTTONS[index].action != ToolbarAction::LongCapture) ++index;
    ASSERT_LT(index, TOOLBAR_BUTTON_COUNT);
    const Box button = toolbarButtonBox(toolbar, index, dpi);
    clickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    ASSERT_NO_FATAL_FAILURE(waitForWholeResult());
    pressKey(VK_ESCAPE);
    EXPECT_EQ(session_->waitForExit(), 1u);
}

}  // namespace

namespace {

// Over a window the wheel does nothing to: the tool says so, and then the
// keyboard is its own, never the window's underneath.
class RegionCaptureLongCaptureOfAStillWindow : public RegionCaptureLongCaptureShown {
protected:
    ScrollingQuirks quirks() const override {
        ScrollingQuirks quirks;
        quirks.ignoresWheel = true;
        return quirks;
    }
};

TEST_F(RegionCaptureLongCaptureOfAStillWindow, SaysNothingScrolledKeepsTheKeyboardAndCopiesWithEight) {
    pressKey('S');
    const HWND view = waitForResult([] {});
    ASSERT_NE(view, nullptr);
    wchar_t title[256] = {};
    GetWindowTextW(view, title, 256);
    EXPECT_EQ(std::wstring(title), texts().longNotScrolled);
    // At the X level, where the window manager's focus decides.
    unsigned long focused = 0;
    ASSERT_TRUE(waitForXFocus(view, &focused)) << "X focus on " << focused << ", the result is " << xWindowOf(view);
    xdotool("key x Return");
    EXPECT_EQ(session_->waitForExit(), 8u);
    pumpMessages();
    EXPECT_EQ(window_->keysReceived(), 0);
    const Image got = clipboardDib();
    EXPECT_EQ(got.height, HEIGHT);
}

// Over a window that never stops changing (a video), Esc pressed as the
// capture starts, in its first wait, stops it with the first screen.
class RegionCaptureLongCaptureOfAVideo : public RegionCaptureLongCaptureShown {
protected:
    ScrollingQuirks quirks() const override {
        ScrollingQuirks quirks;
        quirks.animatedContentMs = 15;
        return quirks;
    }
};

TEST_F(RegionCaptureLongCaptureOfAVideo, EscInTheFirstWaitStopsItWithTheFirstScreen) {
    pressKey('S');
    // The first grab of such content waits its longest (1.5 s): Esc as soon
    // as the dimmed screen around the region shows.
    ASSERT_TRUE(waitUntil([&] {
        pumpMessages();
        return session_->visibleWindow("ZelvikScrollCurtain") != nullptr;
    }));
    pressKey(VK_ESCAPE);
    const HWND view = waitForResult([] {});
    ASSERT_NE(view, nullptr) << "no result window";
    char name[64] = "";
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; }))
        << (GetClassNameA(GetForegroundWindow(), name, 64), name) << " " << IsWindowVisible(view);
    pressKey(VK_RETURN);
    EXPECT_EQ(session_->waitForExit(), 0u);
    EXPECT_EQ(clipboardDib().height, HEIGHT);
}

}  // namespace
