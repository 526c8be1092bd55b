#include "launcher_fixture.h"

#include "started_tool.h"

void Launcher::SetUp() {
    removeTree(TOOL_PATH);
    removeTree(userToolFolder());
    DeleteFileA(probeLog().c_str());
    environment = {"ZELVIK_PROBE_LOG=" + probeLog()};
    recorder.reset(new KeyRecorder());
}

void Launcher::TearDown() {
    launcher.closeAndWait();
    focus.reset();
    recorder.reset();
    removeTree(TOOL_PATH);
    removeTree(userToolFolder());
    DeleteFileA(probeLog().c_str());
}

void Launcher::start(const std::string& directory) {
    launcher.start(environment, directory);
    if (!focus) focus.reset(new FocusWindow());
}

void Launcher::pressF2(const std::string& expectedState) {
    focus->activate();
    pressKey(VK_F2);
    EXPECT_TRUE(waitUntil([&] { return stateText() == expectedState; }, 15000))
        << "state stayed " << stateText();
}

std::vector<KeyEvent> Launcher::injectedChords() {
    std::vector<KeyEvent> chords;
    for (const KeyEvent& event : recorder->eventsAfterMarker())
        if (event.vkCode != VK_F2) chords.push_back(event);
    return chords;
}

void Launcher::installProbeAsTool() {
    ASSERT_TRUE(CopyFileA(binPath("probe.exe").c_str(), TOOL_PATH, FALSE));
}
