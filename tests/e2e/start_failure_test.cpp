// A main window that cannot be created: the start-up ends with a message box
// and exit code -1, before any of the program's handlers has run.
#include <algorithm>

#include "launcher_fixture.h"
#include "platform/files.h"
#include "win32/handles.h"

namespace {

// The refusing hook, system-wide, for as long as this lives.
class MainWindowRefusal {
public:
    MainWindowRefusal() : library_(LoadLibraryA(binPath("refuse_main_window.dll").c_str())) {
        const HOOKPROC refuse =
            reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library_.get(), "refuseMainWindow")));
        if (refuse) hook_ = SetWindowsHookExA(WH_CBT, refuse, library_.get(), 0);
    }
    ~MainWindowRefusal() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }
    bool active() const { return hook_ != nullptr; }

private:
    Library library_;
    HHOOK hook_ = nullptr;
};

HWND messageBoxOf(DWORD processId) {
    return findTopLevelWindow([&](HWND hwnd) {
        char className[16] = "";
        GetClassNameA(hwnd, className, sizeof className);
        return windowProcessId(hwnd) == processId && lstrcmpA(className, "#32770") == 0 && IsWindowVisible(hwnd);
    });
}

BOOL CALLBACK collectText(HWND child, LPARAM texts) {
    const std::string text = windowText(child);
    if (!text.empty()) reinterpret_cast<std::vector<std::string>*>(texts)->push_back(text);
    return TRUE;
}

}  // namespace

TEST_F(Launcher, AMainWindowThatCannotBeCreatedEndsTheStartWithAMessageAndMinusOne) {
    HWND box = nullptr;
    {
        MainWindowRefusal refusal;
        ASSERT_TRUE(refusal.active());
        launcher = ChildProcess(zelvikPath(), nullptr, environment);
        ASSERT_TRUE(launcher.started());
        ASSERT_TRUE(waitUntil([&] { return (box = messageBoxOf(launcher.id())) != nullptr; }, 30000))
            << "no message box; exit code " << launcher.waitForExit(0);
    }
    EXPECT_EQ(windowText(box), MAIN_TITLE);
    std::vector<std::string> texts;
    EnumChildWindows(box, collectText, reinterpret_cast<LPARAM>(&texts));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "无法创建程序窗口，程序将退出。"), texts.end());
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    EXPECT_EQ(findMainWindow(launcher.id()), nullptr);

    // None of the created handler's work: no hotkey, no tool file, no capture.
    EXPECT_TRUE(f2IsFree());
    EXPECT_FALSE(fileExists(TOOL_PATH));
    EXPECT_TRUE(injectedChords().empty());

    // Dismissed, the box ends the process with -1.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(launcher.waitForExit(), static_cast<DWORD>(-1));
}
