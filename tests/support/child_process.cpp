#include "support/child_process.h"

#include <utility>

#include "support/window_search.h"

namespace {

// Sets variables of this process's environment for the life of the scope,
// so that a child started meanwhile inherits them.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments) {
            const size_t equals = assignment.find('=');
            Saved saved = {assignment.substr(0, equals), false, ""};
            char old[4096];
            const DWORD length = GetEnvironmentVariableA(saved.name.c_str(), old, sizeof old);
            if (length > 0 && length < sizeof old) {
                saved.existed = true;
                saved.value.assign(old, length);
            }
            saved_.push_back(saved);
            SetEnvironmentVariableA(saved.name.c_str(), assignment.substr(equals + 1).c_str());
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& saved : saved_)
            SetEnvironmentVariableA(saved.name.c_str(), saved.existed ? saved.value.c_str() : nullptr);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    struct Saved {
        std::string name;
        bool existed;
        std::string value;
    };
    std::vector<Saved> saved_;
};

}  // namespace

ChildProcess::ChildProcess(const std::string& commandLine, const StartOptions& options) {
    const ScopedEnvironment environment(options.environment);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (options.minimised) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWMINIMIZED;
    }
    PROCESS_INFORMATION created = {};
    std::string writable = commandLine;
    if (CreateProcessA(options.program.empty() ? nullptr : options.program.c_str(), &writable[0], nullptr, nullptr,
                       FALSE, 0, nullptr, options.directory.empty() ? nullptr : options.directory.c_str(), &startup,
                       &created)) {
        CloseHandle(created.hThread);
        process_.reset(created.hProcess);
        id_ = created.dwProcessId;
    } else {
        startError_ = GetLastError();
    }
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) {
    if (this != &other) {
        end();
        process_ = std::move(other.process_);
        id_ = other.id_;
        startError_ = other.startError_;
    }
    return *this;
}

void ChildProcess::end() {
    if (running()) {
        TerminateProcess(process_.get(), 99);
        WaitForSingleObject(process_.get(), 5000);
    }
}

bool ChildProcess::running() const {
    return process_.valid() && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

DWORD ChildProcess::waitForExit(DWORD deadlineMs) {
    if (!process_.valid()) return STILL_ACTIVE;
    if (WaitForSingleObject(process_.get(), deadlineMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code;
}

HWND ChildProcess::visibleWindow(const char* className) const {
    return findTopLevelWindow([&](HWND window) {
        return windowProcessId(window) == id_ && windowClass(window) == className && IsWindowVisible(window);
    });
}
