#include "started_tool.h"

#include <shlobj.h>
#include <tlhelp32.h>

#include "support/input.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"

std::string userToolFolder() {
    char localData[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localData);
    return std::string(localData) + "\\Zelvik";
}

std::string userToolPath() { return userToolFolder() + "\\qqscr.exe"; }

namespace {

DWORD childOf(DWORD parentId, const char* exeName) {
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) return 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry))
        if (entry.th32ParentProcessID == parentId && lstrcmpiA(entry.szExeFile, exeName) == 0)
            return entry.th32ProcessID;
    return 0;
}

}  // namespace

StartedProgram waitForChildOf(DWORD parentId, const char* exeName, DWORD deadlineMs) {
    StartedProgram program;
    waitUntil([&] {
        const DWORD id = childOf(parentId, exeName);
        if (id == 0) return false;
        program.process_.reset(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        char path[MAX_PATH] = "";
        DWORD length = MAX_PATH;
        if (!program.process_.valid() || !QueryFullProcessImageNameA(program.process_.get(), 0, path, &length))
            return false;
        program.path_ = path;
        return true;
    }, deadlineMs);
    if (program.path_.empty()) program.process_.reset();
    return program;
}

bool StartedProgram::end() {
    if (!process_.valid()) return false;
    if (WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) TerminateProcess(process_.get(), 1);
    const bool ended = WaitForSingleObject(process_.get(), 10000) == WAIT_OBJECT_0;
    process_.reset();
    return ended;
}

StartedProgram startRegionTool(const RunningLauncher& launcher, FocusWindow& focus) {
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    focus.activate();
    pressKey(VK_F2);
    StartedProgram tool = waitForChildOf(launcher.id());
    // The tool counts as started once its overlay shows, as a user would see
    // it. Ended before that, Wine's CreateProcess in the launcher reports a
    // failure (Windows returns as soon as the process is made), and the
    // launcher rightly falls back and shows its "cannot start" notice.
    if (tool.found()) {
        const DWORD id = GetProcessId(tool.handle());
        waitUntil([&] {
            return findTopLevelWindow([&](HWND w) { return windowProcessId(w) == id && IsWindowVisible(w); }) != nullptr;
        }, 20000);
    }
    return tool;
}

bool samePath(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }
