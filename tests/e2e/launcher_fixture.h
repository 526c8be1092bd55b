#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/input.h"
#include "support/key_recorder.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"

// Runs the real launcher and drives it as a user and other programs would.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the launcher with the environment below and waits until its window shows.
    void start(const std::string& directory = "");
    std::string stateText() const { return launcher.stateText(); }

    // Presses F2 for real with a window of ours focused, and waits until the
    // launcher's state text has moved to expectedState.
    void pressF2(const std::string& expectedState);
    // The keys that the launcher injected since the recorder started, in order,
    // without the test's own F2 presses.
    std::vector<KeyEvent> injectedChords();

    // Puts a probe at the tool's path that logs its starts to probeLog().
    void installProbeAsTool();
    std::string probeLog() const { return binFolder() + "\\tool-probe.log"; }
    std::vector<std::string> probeLines() const { return fileLines(probeLog()); }

    RunningLauncher launcher;
    std::vector<std::string> environment;
    std::unique_ptr<FocusWindow> focus;
    std::unique_ptr<KeyRecorder> recorder;
};
