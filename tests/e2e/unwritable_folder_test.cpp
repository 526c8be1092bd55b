// Run by unwritable_folder_test.sh, which makes C:\WINDOWS unwritable first:
// the launcher still starts and works; only the region method starts nothing.
#include "launcher_fixture.h"
#include "platform/files.h"

TEST_F(Launcher, DISABLED_AnUnwritableToolFolderLeavesOnlyTheRegionMethodInert) {
    ASSERT_FALSE(writeWholeFile("C:\\WINDOWS\\zelvik-write-check.tmp", "x")) << "C:\\WINDOWS is writable";
    start();
    EXPECT_FALSE(fileExists(TOOL_PATH));
    recorder->clear();
    pressF2(STOPPED_STATE);  // ActiveWindow still captures
    pressF2(RUNNING_STATE);
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    pressF2(STOPPED_STATE);  // nothing to start, but the press is handled
    EXPECT_TRUE(IsIconic(launcher.main()));
    size_t chords = 0;
    for (const KeyEvent& event : injectedChords()) chords += event.vkCode == VK_SNAPSHOT && !event.up;
    EXPECT_EQ(chords, 1u);
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}
