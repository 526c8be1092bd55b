// One overlay at a time: a copy started while one is up leaves it alone,
// brings it to the front and ends with its own code.
#include "capture_fixture.h"
#include "support/own_windows.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

using RegionCaptureSecondCopy = RegionCaptureFixture;

TEST_F(RegionCaptureSecondCopy, LeavesTheFirstAloneAndBringsItToTheFront) {
    startTool("--region 250,200,60,40");
    FocusWindow elsewhere;
    const std::wstring path = temporaryFolder() + L"second-copy.bmp";
    removeFile(path);
    const struct {
        const char* what;
        std::wstring arguments;
    } cases[] = {
        {"interactive", L""},
        {"interactive with a region", L"--region 260,210,80,60"},
        // It would take the first one's dimmed overlay as its picture.
        {"unattended", L"--out " + quoted(path) + L" --region 260,210,80,60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window manager answers each request for the keyboard in turn, and
        // the overlay may handle its answer to an earlier one (its own coming
        // forward) after ours and take the keyboard back: ask again until the
        // overlay has handled all it had and the test's window has it still.
        ASSERT_TRUE(waitUntil([&] {
            if (GetForegroundWindow() != elsewhere.hwnd()) elsewhere.activate();
            DWORD_PTR ignored;
            SendMessageTimeoutA(session_->overlay(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
            pumpMessages();
            return GetForegroundWindow() == elsewhere.hwnd();
        })) << "the test's window did not get the keyboard";
        const ToolRun second = runTool(c.arguments);
        EXPECT_EQ(second.exitCode, 6u) << second.error;
        EXPECT_EQ(second.windowsShown, 0);
        EXPECT_FALSE(fileExists(path));
        EXPECT_TRUE(session_->running());
        EXPECT_TRUE(waitUntil([&] {
            pumpMessages();
            return session_->overlayHasKeyboard();
        })) << "the first copy's overlay was not brought to the front";
    }
    // The first copy's selection and picture are as they were.
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, RECT{250, 200, 310, 240}));
}

TEST_F(RegionCaptureSecondCopy, AfterTheFirstHasEndedTheNextStartsAsUsual) {
    startTool();
    pressKey(VK_ESCAPE);
    ASSERT_EQ(session_->waitForExit(), 1u);
    startTool("--region 250,200,60,40");
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, RECT{250, 200, 310, 240}));
}

// A copy waiting out its --delay shows nothing yet: a copy started meanwhile
// shows its overlay, and the waiting one, whose delay ends under it, gives way.
TEST_F(RegionCaptureSecondCopy, ACopyWaitingOutItsDelayDoesNotHoldTheOverlay) {
    constexpr DWORD DELAY_MS = 3000;
    const DWORD start = GetTickCount();
    CaptureSession waiting("--delay 3 --region 300,250,40,40");
    ASSERT_TRUE(waiting.started());
    startTool("--region 250,200,60,40");
    ASSERT_LT(GetTickCount() - start, DELAY_MS) << "the machine was too slow to start a copy within the delay";
    EXPECT_EQ(waiting.waitForExit(), 6u) << "the waiting copy did not give way to the overlay on the screen";
    EXPECT_TRUE(session_->running());
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, RECT{250, 200, 310, 240}));
}

}  // namespace
