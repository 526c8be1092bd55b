#pragma once
#include <windows.h>

#include <functional>
#include <string>

// The tool run to its end the way a script runs it: standard output and
// error read through pipes, and every top-level window it shows recorded.
struct ToolRun {
    DWORD exitCode = STILL_ACTIVE;  // STILL_ACTIVE when it did not end in time (it is then ended)
    std::string output;             // as written: UTF-8
    std::string error;
    int windowsShown = 0;
    DWORD milliseconds = 0;  // from its start to its end
};

struct RunSettings {
    std::function<void()> afterStart;     // runs once the tool is on its way
    DWORD deadlineMs = 20000;
};

// Starts the tool with the deployed name as its first word and the
// arguments after it, and waits for its end.
ToolRun runTool(const std::wstring& arguments, const RunSettings& settings = {});

// UTF-8 and UTF-16 for messages and paths in tests.
std::string utf8(const std::wstring& text);
std::wstring wide(const std::string& utf8Text);
std::wstring quoted(const std::wstring& text);
