#pragma once
#include <windows.h>

#include <string>

#include "support/handles.h"

// The launcher's own copy of its tool for a user who cannot write C:\WINDOWS:
// <local application data>\Zelvik\qqscr.exe.
std::string userToolFolder();
std::string userToolPath();

// A program that another one started, seen while it runs; ended at the
// latest when this goes, so that no tool outlives its test.
class StartedProgram {
public:
    StartedProgram() = default;
    StartedProgram(StartedProgram&&) = default;
    StartedProgram& operator=(StartedProgram&&) = default;
    ~StartedProgram() { end(); }

    bool found() const { return process_.valid(); }
    const std::string& path() const { return path_; }  // its executable, as the system reports it
    HANDLE handle() const { return process_.get(); }
    // Ends it from outside, as a user cancelling it would; true once it has ended.
    bool end();

private:
    friend StartedProgram waitForChildOf(DWORD, const char*, DWORD);
    UniqueHandle process_;
    std::string path_;
};

// Waits until a program of that file name that parentId started is running
// (Wine's own helpers may be children too); not found when none came in time.
StartedProgram waitForChildOf(DWORD parentId, const char* exeName = "qqscr.exe", DWORD deadlineMs = 20000);

class RunningLauncher;
class FocusWindow;
// Chooses the region method in the launcher and presses F2: the tool that
// the launcher then starts.
StartedProgram startRegionTool(const RunningLauncher& launcher, FocusWindow& focus);

bool samePath(const std::string& a, const std::string& b);
