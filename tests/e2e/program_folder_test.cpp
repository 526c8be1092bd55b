// The launcher makes its own folder current wherever it is started from,
// also under Chinese names whose second byte is the backslash's 0x5C.
#include <shlobj.h>

#include "launcher_fixture.h"

TEST_F(Launcher, AProgramUnderAChineseNameMakesItsOwnFolderCurrent) {
    struct Copy {
        const char* program;
        const char* folder;
    };
    // 運, 誠 and 診 end in 0x5C in GBK.
    static const Copy copies[] = {
        {"C:\\x\\截图運.exe", "C:\\x"},
        {"C:\\x\\誠\\診.exe", "C:\\x\\誠"},
        {"C:\\運.exe", "C:\\"},
    };
    installProbeAsTool();
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.folder);
        SHCreateDirectoryExA(nullptr, copy.folder, nullptr);
        ASSERT_TRUE(CopyFileA(zelvikPath().c_str(), copy.program, FALSE));
        launcher.start(environment, binFolder(), std::string("\"") + copy.program + "\"");
        if (!focus) focus.reset(new FocusWindow());
        SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
        pressF2(STOPPED_STATE);
        const std::vector<std::string> lines = probeLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find(std::string(" dir=") + copy.folder + " cmd="), std::string::npos) << lines[0];
        EXPECT_EQ(launcher.closeAndWait(), 0u);
        DeleteFileA(copy.program);
        DeleteFileA(probeLog().c_str());
    }
    removeTree("C:\\x");
}
