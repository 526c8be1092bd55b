#include "launcher_fixture.h"
#include "platform/messages.h"

namespace {

// While the hook holds a key event, the sender waits for it. An inspector
// thread looks at the launcher's window meanwhile.
enum WindowSeen : int { NO_WINDOW, SHOWN, HIDDEN };
const UniqueHandle inspectRequest(CreateEventA(nullptr, FALSE, FALSE, nullptr));
const UniqueHandle inspectDone(CreateEventA(nullptr, FALSE, FALSE, nullptr));
volatile LONG inspectedState = -1;

DWORD WINAPI inspectLauncherWindow(void*) {
    while (WaitForSingleObject(inspectRequest.get(), INFINITE) == WAIT_OBJECT_0) {
        const HWND main = FindWindowExA(nullptr, nullptr, "WTWindow", nullptr);
        InterlockedExchange(&inspectedState, main == nullptr ? NO_WINDOW : IsWindowVisible(main) ? SHOWN : HIDDEN);
        SetEvent(inspectDone.get());
    }
    return 0;
}

int launcherWindowState() {
    SetEvent(inspectRequest.get());
    if (WaitForSingleObject(inspectDone.get(), 1000) != WAIT_OBJECT_0) return -1;
    return inspectedState;
}

}  // namespace

TEST_F(Launcher, TheStartUpCaptureComesBeforeTheWindowIsShown) {
    UniqueHandle inspector(CreateThread(nullptr, 0, inspectLauncherWindow, nullptr, 0, nullptr));
    recorder.reset(new KeyRecorder(launcherWindowState));
    start();
    const std::vector<KeyEvent> chord = injectedChords();
    ASSERT_EQ(chord.size(), 4u) << describe(chord);
    for (const KeyEvent& event : chord) EXPECT_EQ(event.observed, HIDDEN) << describe(chord);
}

TEST_F(Launcher, TheCurrentDirectoryIsTheProgramsFolderWhereverItStarts) {
    start("C:\\");
    installProbeAsTool();
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    pressF2(STOPPED_STATE);
    const std::vector<std::string> lines = probeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("dir=" + binFolder() + " "), std::string::npos) << lines[0];
    // Started minimised, by its path alone, with nothing inherited.
    const std::string minimised =
        "flags=" + std::to_string(STARTF_USESHOWWINDOW) + " show=" + std::to_string(SW_SHOWMINIMIZED) + " inherited=0";
    EXPECT_NE(lines[0].find(minimised), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::string("cmd=") + TOOL_PATH), std::string::npos) << lines[0];
}

TEST_F(Launcher, ADestroyRequestWithoutThePendingFlagDoesNothing) {
    start();
    PostMessageA(launcher.main(), WM_DESTROY_REQUEST, 0, 0);
    for (HWND control : launcher.controls()) PostMessageA(control, WM_DESTROY_REQUEST, 0, 0);
    // A hotkey message posted after it is handled after it.
    PostMessageA(launcher.main(), WM_HOTKEY, F2_HOTKEY_ID, MAKELPARAM(0, VK_F2));
    ASSERT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
    EXPECT_TRUE(IsWindow(launcher.main()));
    EXPECT_TRUE(launcher.running());
}

TEST_F(Launcher, WaysOfEndingFromOutsideAllEndWithZero) {
    struct Way {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    static const Way ways[] = {
        {"WM_CLOSE from another program", WM_CLOSE, 0},
        {"WM_QUIT from another program", WM_QUIT, 5},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        start();
        PostMessageA(launcher.main(), way.message, way.wParam, 0);
        EXPECT_EQ(launcher.waitForExit(), 0u);
        EXPECT_TRUE(f2IsFree());
    }
}

TEST_F(Launcher, ASecondInstanceGetsNoHotkeyAndClosesQuietly) {
    start();
    RunningLauncher second;
    second.start();
    pressF2(STOPPED_STATE);
    EXPECT_EQ(second.stateText(), RUNNING_STATE);
    EXPECT_EQ(second.closeAndWait(), 0u);
    pressF2(RUNNING_STATE);  // the first still holds F2
}
