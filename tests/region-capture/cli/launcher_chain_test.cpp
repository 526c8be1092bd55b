// The whole chain: the launcher's region method deploys our tool, starts it,
// stays blocked until it exits, and the picture is on the clipboard after.
#include <gtest/gtest.h>

#include "pattern_window.h"
#include "support/files.h"
#include "support/input.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"
#include "test_images.h"

namespace {

// The tool's overlay: a topmost window of neither this process nor the launcher.
HWND findOverlay(DWORD launcherId) {
    return findTopLevelWindow([&](HWND hwnd) {
        const DWORD owner = windowProcessId(hwnd);
        return owner != launcherId && owner != GetCurrentProcessId() && IsWindowVisible(hwnd) &&
               (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    });
}

bool launcherAnswers(HWND main) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 300, &result) != 0;
}

}  // namespace

TEST(RegionCaptureFromTheLauncher, TheRegionMethodRunsOurToolAndThePictureOutlivesIt) {
    removeTree(TOOL_PATH);
    PatternWindow pattern(250, 150, 320, 160);
    ASSERT_TRUE(pattern.waitUntilShown());
    RunningLauncher launcher;
    launcher.start();
    EXPECT_EQ(readWholeFile(TOOL_PATH), readWholeFile(binPath("region-capture.exe")));

    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    FocusWindow focus;
    pressKey(VK_F2);
    HWND overlay = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (overlay = findOverlay(launcher.id())) != nullptr; }, 20000));
    // The launcher waits for the tool without handling messages.
    EXPECT_FALSE(launcherAnswers(launcher.main()));
    EXPECT_EQ(launcher.stateText(), RUNNING_STATE);

    dragMouse(POINT{300, 180}, POINT{399, 239});
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitUntil([&] { return launcher.stateText() == STOPPED_STATE; }, 20000));
    EXPECT_TRUE(launcherAnswers(launcher.main()));
    EXPECT_TRUE(samePixels(clipboardDib(), pattern.picture({300, 180, 400, 240}), {300, 180}));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
    removeTree(TOOL_PATH);
}
