// The long capture of a real window: the tool scrolls a window of the
// test's own with the wheel and joins what it shows into one picture,
// which must be the window's whole content, header and footer once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capture_session.h"
#include "test_images.h"
#include "tool_run.h"
#include "wide_files.h"
#include "edit/toolbar_layout.h"
#include "scrolling_window.h"
#include "support/files.h"
#include "support/input.h"
#include "support/waiting.h"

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

// The tool started with the region chosen, its overlay shown.
class RegionCaptureLongCaptureShown : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window_.waitUntilShown());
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
        EXPECT_EQ(window_.position(), window_.lastPosition());
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; }));
    }

    ScrollingWindow window_{X, Y, WIDTH, HEIGHT};
    std::unique_ptr<CaptureSession> session_;
};

TEST_F(RegionCaptureLongCaptureShown, SGivesTheSamePictureAndEnterCopiesIt) {
    pressKey('S');
    ASSERT_NO_FATAL_FAILURE(waitForWholeResult());
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    const Image got = clipboardDib(), wanted = window_.longPicture(LEFT, RIGHT);
    EXPECT_EQ(got.height, wanted.height);
    EXPECT_TRUE(got == wanted) << "first wrong row " << firstDifferentRow(got, wanted);
}

TEST_F(RegionCaptureLongCaptureShown, EscStopsItAndKeepsWhatWasTaken) {
    pressKey('S');
    bool pressed = false;
    const HWND view = waitForResult([&] {
        if (!pressed && window_.position() >= 300) {
            pressKey(VK_ESCAPE);
            pressed = true;
        }
    });
    ASSERT_NE(view, nullptr) << "no result window";
    ASSERT_TRUE(pressed);
    EXPECT_LT(window_.position(), window_.lastPosition()) << "it did not stop";
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == view; }));
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    // The header, the content from its start as far as it went, the footer.
    const Image got = clipboardDib(), whole = window_.longPicture(LEFT, RIGHT);
    const int footer = ScrollingWindow::FOOTER, taken = got.height - ScrollingWindow::HEADER - footer;
    ASSERT_GT(taken, HEIGHT - ScrollingWindow::HEADER - footer) << "only the first grab";
    ASSERT_LT(taken, ScrollingWindow::CONTENT);
    const Image top = crop(whole, RECT{0, 0, whole.width, got.height - footer});
    const Image bottom = crop(whole, RECT{0, whole.height - footer, whole.width, whole.height});
    EXPECT_TRUE(crop(got, RECT{0, 0, got.width, got.height - footer}) == top);
    EXPECT_TRUE(crop(got, RECT{0, got.height - footer, got.width, got.height}) == bottom);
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
