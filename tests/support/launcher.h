#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "support/child_process.h"

// The launcher's controls by identifier, in creation order.
constexpr int ID_SHAPE_BOX = 100;      // 外形框1
constexpr int ID_HEADER = 110;         // 背景色上
constexpr int ID_GROUP_BOX = 120;      // 分组框1
constexpr int ID_STATE_LABEL = 130;    // 标签1
constexpr int ID_USAGE_LINE = 140;     // 透明标签1
constexpr int ID_CLOSE = 150;          // 图形按钮_关闭
constexpr int ID_REGION_TOOL = 160;    // 单选框1
constexpr int ID_ACTIVE_WINDOW = 170;  // 单选框2
constexpr int ID_FULL_SCREEN = 180;    // 单选框3
constexpr int ID_TITLE = 190;          // 透明标签2
constexpr int ID_ICON = 200;           // 图片框1
constexpr int ID_MINIMISE = 210;       // 图形按钮_最小化
constexpr size_t CONTROL_COUNT = 12;

// The state label's two texts: armed to capture, and captured.
constexpr char RUNNING_STATE[] = "正在运行";
constexpr char STOPPED_STATE[] = "已经停止";

// The identifier of the launcher's F2 hotkey: the first the hotkey service gives out.
constexpr WPARAM F2_HOTKEY_ID = 33001;

// Where the launcher deploys its tool.
constexpr char TOOL_PATH[] = "C:\\WINDOWS\\qqscr.exe";
std::string zelvikPath();

// F2 can be registered: no program holds it.
bool f2IsFree();

// The launcher started by a test, with its window shown; closed and waited
// for when the object ends.
class RunningLauncher {
public:
    RunningLauncher() = default;
    ~RunningLauncher() { closeAndWait(); }
    RunningLauncher(const RunningLauncher&) = delete;
    RunningLauncher& operator=(const RunningLauncher&) = delete;

    // Starts the launcher, after ending any earlier one, and waits until its
    // window shows; finds its controls. A command line names a copy of it
    // elsewhere; empty, the build's own.
    void start(const std::vector<std::string>& environment = {}, const std::string& directory = "",
               const std::string& commandLine = "");
    // Ends it by closing its window; its exit code, or STILL_ACTIVE when it
    // does not end in time or never started.
    DWORD closeAndWait();

    bool running() const { return process_.running(); }
    DWORD waitForExit(DWORD deadlineMs = 20000) { return process_.waitForExit(deadlineMs); }
    DWORD id() const { return process_.id(); }
    HANDLE handle() const { return process_.handle(); }

    HWND main() const { return main_; }
    // Every control, in creation order.
    const std::vector<HWND>& controls() const { return controls_; }
    HWND control(int id) const;
    std::string stateText() const;

private:
    ChildProcess process_;
    HWND main_ = nullptr;
    std::vector<HWND> controls_;
};
