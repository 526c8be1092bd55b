#include "tool_run.h"

#include "support/files.h"
#include "support/handles.h"
#include "support/launcher.h"
#include "support/waiting.h"

namespace {

// Out-of-context events come in through this thread's messages while the
// run waits; the hook is made for the tool's process only.
int shownCount = 0;

void CALLBACK windowShown(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_WINDOW && window && GetAncestor(window, GA_ROOT) == window) ++shownCount;
}

BOOL CALLBACK countVisible(HWND window, LPARAM parameter) {
    auto* query = reinterpret_cast<std::pair<DWORD, int>*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == query->first && IsWindowVisible(window)) ++query->second;
    return TRUE;
}

void drain(HANDLE pipe, std::string& into) {
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available) {
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, available < sizeof buffer ? available : sizeof buffer, &got, nullptr) || !got)
            return;
        into.append(buffer, got);
    }
}

// A pipe whose writing end the tool inherits.
struct Pipe {
    UniqueHandle read, write;
    Pipe() {
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE r = nullptr, w = nullptr;
        CreatePipe(&r, &w, &inherit, 0);
        SetHandleInformation(r, HANDLE_FLAG_INHERIT, 0);
        read.reset(r);
        write.reset(w);
    }
};

}  // namespace

std::string utf8(const std::wstring& text) {
    std::string bytes(text.size() * 3 + 1, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &bytes[0],
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

std::wstring wide(const std::string& utf8Text) {
    std::wstring text(utf8Text.size() + 1, L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, 0, utf8Text.c_str(), static_cast<int>(utf8Text.size()), &text[0],
                                    static_cast<int>(text.size())));
    return text;
}

std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

ToolRun runTool(const std::wstring& arguments, const RunSettings& settings) {
    ToolRun run;
    Pipe output, error;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.write.get();
    startup.hStdError = error.write.get();
    std::wstring commandLine = wide(TOOL_PATH) + L" " + arguments;
    const std::wstring program = wide(binPath("region-capture.exe"));
    PROCESS_INFORMATION created = {};
    // Suspended until the hook for its windows is in place.
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &created))
        return run;
    UniqueHandle process(created.hProcess), thread(created.hThread);
    output.write.reset();
    error.write.reset();
    shownCount = 0;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, windowShown,
                                               created.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    const DWORD start = GetTickCount();
    ResumeThread(thread.get());
    if (settings.afterStart) settings.afterStart();
    int seenByPolling = 0;
    for (;;) {
        const DWORD waited = GetTickCount() - start;
        if (waited > settings.deadlineMs) break;
        const DWORD result = MsgWaitForMultipleObjects(1, &created.hProcess, FALSE, 10, QS_ALLINPUT);
        pumpMessages();
        drain(output.read.get(), run.output);
        drain(error.read.get(), run.error);
        std::pair<DWORD, int> visible{created.dwProcessId, 0};
        EnumWindows(countVisible, reinterpret_cast<LPARAM>(&visible));
        if (visible.second > seenByPolling) seenByPolling = visible.second;
        if (result == WAIT_OBJECT_0) {
            run.milliseconds = GetTickCount() - start;
            GetExitCodeProcess(process.get(), &run.exitCode);
            break;
        }
    }
    pumpMessages();
    if (hook) UnhookWinEvent(hook);
    if (run.exitCode == STILL_ACTIVE) {
        TerminateProcess(process.get(), 99);
        WaitForSingleObject(process.get(), 5000);
    }
    drain(output.read.get(), run.output);
    drain(error.read.get(), run.error);
    run.windowsShown = shownCount > seenByPolling ? shownCount : seenByPolling;
    return run;
}
