// Both copies of the tool removed while the launcher runs: the next region
// capture deploys the tool again, by the rules of every start, and runs it.
#include "launcher_fixture.h"
#include "platform/files.h"
#include "started_tool.h"

TEST_F(Launcher, ACaptureThatFindsNeitherCopyDeploysTheToolAgain) {
    const std::string image = readWholeFile(binPath("region-capture.exe"));
    ASSERT_GT(image.size(), 1000u);
    start();
    ASSERT_TRUE(holdsBytes(TOOL_PATH, image));
    ASSERT_TRUE(DeleteFileA(TOOL_PATH));
    removeTree(userToolFolder());

    StartedProgram tool = startRegionTool(launcher, *focus);
    ASSERT_TRUE(tool.found()) << "the region method started nothing";
    EXPECT_TRUE(samePath(tool.path(), TOOL_PATH)) << tool.path();
    EXPECT_TRUE(holdsBytes(TOOL_PATH, image));
    // Where the fixed path can be written, no user's copy is made.
    EXPECT_FALSE(fileExists(userToolPath().c_str()));
    EXPECT_TRUE(tool.end());
    EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}

// Run by unwritable_folder_test.sh: the user's copy is written again instead.
TEST_F(Launcher, DISABLED_AnUnwritableToolFolderGetsTheUsersCopyAgainWhenItWasRemoved) {
    ASSERT_FALSE(writeWholeFile("C:\\WINDOWS\\zelvik-write-check.tmp", "x")) << "C:\\WINDOWS is writable";
    const std::string image = readWholeFile(binPath("region-capture.exe"));
    start();
    ASSERT_TRUE(holdsBytes(userToolPath(), image));
    removeTree(userToolFolder());

    StartedProgram tool = startRegionTool(launcher, *focus);
    ASSERT_TRUE(tool.found()) << "the region method started nothing";
    EXPECT_TRUE(samePath(tool.path(), userToolPath())) << tool.path();
    EXPECT_TRUE(holdsBytes(userToolPath(), image));
    EXPECT_FALSE(fileExists(TOOL_PATH));
    EXPECT_TRUE(tool.end());
    EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}
