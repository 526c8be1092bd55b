// Run by unwritable_folder_test.sh, which makes C:\WINDOWS unwritable first,
// as it is for a normal user from Vista on.
#include "launcher_fixture.h"
#include "platform/files.h"
#include "started_tool.h"

TEST_F(Launcher, DISABLED_AnUnwritableToolFolderGetsTheUserACopyThatTheRegionMethodRuns) {
    ASSERT_FALSE(writeWholeFile("C:\\WINDOWS\\zelvik-write-check.tmp", "x")) << "C:\\WINDOWS is writable";
    start();
    EXPECT_FALSE(fileExists(TOOL_PATH));
    EXPECT_EQ(readWholeFile(userToolPath()), readWholeFile(binPath("region-capture.exe")));
    recorder->clear();
    pressF2(STOPPED_STATE);  // ActiveWindow captures as ever
    pressF2(RUNNING_STATE);
    size_t chords = 0;
    for (const KeyEvent& event : injectedChords()) chords += event.vkCode == VK_SNAPSHOT && !event.up;
    EXPECT_EQ(chords, 1u);

    StartedProgram tool = startRegionTool(launcher, *focus);
    ASSERT_TRUE(tool.found()) << "the region method started nothing";
    EXPECT_TRUE(samePath(tool.path(), userToolPath())) << tool.path();
    EXPECT_TRUE(IsIconic(launcher.main()));
    EXPECT_TRUE(tool.end());
    EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}

// The script puts the probe at the tool's path before it closes the folder.
TEST_F(Launcher, DISABLED_AnUnwritableToolFolderStillRunsTheFileThatStandsThere) {
    ASSERT_FALSE(writeWholeFile("C:\\WINDOWS\\zelvik-write-check.tmp", "x")) << "C:\\WINDOWS is writable";
    ASSERT_TRUE(fileExists(TOOL_PATH));
    start();
    EXPECT_FALSE(fileExists(userToolPath().c_str()));
    // Even beside a user's copy, the file at the fixed path runs.
    ASSERT_TRUE(CreateDirectoryA(userToolFolder().c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(binPath("probe.exe").c_str(), userToolPath().c_str(), FALSE));
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    pressF2(STOPPED_STATE);
    const std::vector<std::string> lines = probeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("cmd=C:\\WINDOWS\\qqscr.exe"), std::string::npos) << lines[0];
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}
