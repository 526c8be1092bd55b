#include "support/launcher.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"

namespace {

BOOL CALLBACK collectChild(HWND hwnd, LPARAM parameter) {
    reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(hwnd);
    return TRUE;
}

}  // namespace

std::string zelvikPath() { return binPath("zelvik.exe"); }

bool f2IsFree() {
    FocusWindow window;
    const bool free = RegisterHotKey(window.hwnd(), 1, 0, VK_F2) != 0;
    if (free) UnregisterHotKey(window.hwnd(), 1);
    return free;
}

void RunningLauncher::start(const std::vector<std::string>& environment, const std::string& directory,
                            const std::string& commandLine) {
    closeAndWait();
    main_ = nullptr;
    controls_.clear();
    StartOptions options;
    options.environment = environment;
    options.directory = directory;
    process_ = ChildProcess(commandLine.empty() ? zelvikPath() : commandLine, options);
    ASSERT_TRUE(process_.started()) << "the launcher could not be started, error " << process_.startError();
    waitUntil([&] { return (main_ = process_.visibleWindow("WTWindow")) != nullptr || !process_.running(); }, 30000);
    ASSERT_TRUE(process_.running()) << "the launcher ended at once, exit code " << process_.waitForExit(0);
    ASSERT_NE(main_, nullptr) << "the launcher's window never showed";
    EnumChildWindows(main_, collectChild, reinterpret_cast<LPARAM>(&controls_));
    ASSERT_EQ(controls_.size(), CONTROL_COUNT);
}

DWORD RunningLauncher::closeAndWait() {
    if (!process_.started()) return STILL_ACTIVE;
    if (process_.running()) PostMessageA(main_, WM_CLOSE, 0, 0);
    return process_.waitForExit();
}

HWND RunningLauncher::control(int id) const {
    for (HWND hwnd : controls_)
        if (GetDlgCtrlID(hwnd) == id) return hwnd;
    return nullptr;
}

std::string RunningLauncher::stateText() const { return windowText(control(ID_STATE_LABEL)); }
