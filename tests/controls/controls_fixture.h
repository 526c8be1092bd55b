#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/files.h"
#include "support/image.h"
#include "support/input.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"

// Runs the real launcher and drives its controls with the mouse and keys.
class Controls : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the launcher with the pointer parked away from it.
    void start();
    HWND control(int id) const { return launcher.control(id); }
    POINT windowOrigin() const;
    // What the launcher's thread holds: capture, focus, active window, move loop.
    GUITHREADINFO launcherThread() const;
    bool launcherInMoveLoop() const { return (launcherThread().flags & GUI_INMOVESIZE) != 0; }

    // A drag as a user makes it: press at start, wait until the launcher has
    // taken the press (as a user's hand would linger), travel in steps, release.
    // Wine's move loop starts from where the pointer is when it begins, so
    // travel injected before the launcher handles the press would be lost.
    void drag(POINT start, int dx, int dy, const std::function<bool()>& pressTaken);
    // A drag on the header band by (dx, dy); waits until the window has moved.
    void dragHeaderAndWait(int dx, int dy);
    // Whether the window moved from before by the mouse's travel (dx, dy).
    bool windowMovedFrom(POINT before) const;

    std::string probeLog() const { return binFolder() + "\\link-probe.log"; }

    RunningLauncher launcher;
};

// A picture file of the sources' res folder, e.g. "close_hover.bmp".
Image pictureFile(const char* fileName);
// Waits until the window shows the picture; reports the difference if it does not.
::testing::AssertionResult shows(HWND window, const char* fileName);
