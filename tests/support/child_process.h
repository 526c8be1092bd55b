#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "support/handles.h"

// How a test starts a program besides its command line.
struct StartOptions {
    std::string program;                   // the program file; empty: the command line's first word
    std::string directory;                 // the current directory; empty: the test's own
    std::vector<std::string> environment;  // NAME=value, added to the test's own environment
    bool minimised = false;                // shown minimised, as the launcher starts its tool
    HANDLE output = nullptr;               // an inheritable handle for standard output and error
};

// A program started by a test; killed at the end of the test if still running.
class ChildProcess {
public:
    ChildProcess() = default;
    explicit ChildProcess(const std::string& commandLine, const StartOptions& options = {});
    ChildProcess(ChildProcess&&) = default;
    // Ends the program held so far, if it still runs.
    ChildProcess& operator=(ChildProcess&& other);
    ~ChildProcess() { end(); }

    bool started() const { return process_.valid(); }
    // Why CreateProcess failed, when the program did not start.
    DWORD startError() const { return startError_; }
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_.get(); }
    bool running() const;
    // Waits for the end and returns the exit code, or STILL_ACTIVE after the deadline.
    DWORD waitForExit(DWORD deadlineMs = 20000);
    // The first visible top-level window of the program with that class, or null.
    HWND visibleWindow(const char* className) const;

private:
    void end();
    UniqueHandle process_;
    DWORD id_ = 0;
    DWORD startError_ = 0;
};
