// A main window that cannot be created: the start-up ends with a message box
// and exit code -1, before any of the program's handlers has run.
#include <algorithm>

#include "launcher_fixture.h"
#include "platform/files.h"
#include "win32/entry_point.h"

namespace {

// The refusing hook, system-wide, for as long as this lives.
class MainWindowRefusal {
public:
    MainWindowRefusal() : library_(LoadLibraryA(binPath("refuse_main_window.dll").c_str())) {
        const HOOKPROC refuse = entryPoint<HOOKPROC>(library_.get(), "refuseMainWindow");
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

BOOL CALLBACK collectText(HWND child, LPARAM texts) {
    const std::string text = windowText(child);
    if (!text.empty()) reinterpret_cast<std::vector<std::string>*>(texts)->push_back(text);
    return TRUE;
}

}  // namespace

TEST_F(Launcher, AMainWindowThatCannotBeCreatedEndsTheStartWithAMessageAndMinusOne) {
    HWND box = nullptr;
    ChildProcess starting;
    {
        MainWindowRefusal refusal;
        ASSERT_TRUE(refusal.active());
        StartOptions options;
        options.environment = environment;
        starting = ChildProcess(zelvikPath(), options);
        ASSERT_TRUE(starting.started());
        ASSERT_TRUE(waitUntil([&] { return (box = starting.visibleWindow("#32770")) != nullptr; }, 30000))
            << "no message box; exit code " << starting.waitForExit(0);
    }
    EXPECT_EQ(windowText(box), "Zelvik专业截图1.0");
    std::vector<std::string> texts;
    EnumChildWindows(box, collectText, reinterpret_cast<LPARAM>(&texts));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "无法创建程序窗口，程序将退出。"), texts.end());
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    EXPECT_EQ(starting.visibleWindow("WTWindow"), nullptr);

    // None of the created handler's work: no hotkey, no tool file, no capture.
    EXPECT_TRUE(f2IsFree());
    EXPECT_FALSE(fileExists(TOOL_PATH));
    EXPECT_TRUE(injectedChords().empty());

    // Dismissed, the box ends the process with -1.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(starting.waitForExit(), static_cast<DWORD>(-1));
}
