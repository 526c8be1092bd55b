// Where C:\WINDOWS\qqscr.exe cannot be started, the region method runs the
// user's own copy of the tool instead, and leaves the entry at the fixed
// path as it is.
#include <shlobj.h>

#include <cstring>

#include "launcher_fixture.h"
#include "started_tool.h"

namespace {

const char USER_FOLDERS_KEY[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points the user's local application data at an XP-style folder, whose
// path has spaces, for as long as it lives.
class XpStyleLocalData {
public:
    XpStyleLocalData() {
        char user[64] = "";
        GetEnvironmentVariableA("USERNAME", user, sizeof user);
        profile_ = std::string("C:\\Documents and Settings\\") + user;
        folder_ = profile_ + "\\Local Settings\\Application Data";
        RegOpenKeyExA(HKEY_CURRENT_USER, USER_FOLDERS_KEY, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
        DWORD size = sizeof old_;
        hadOld_ = RegQueryValueExA(key_, "Local AppData", nullptr, &oldType_, reinterpret_cast<BYTE*>(old_), &size) ==
                  ERROR_SUCCESS;
        SHCreateDirectoryExA(nullptr, folder_.c_str(), nullptr);
        RegSetValueExA(key_, "Local AppData", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(folder_.c_str()),
                       static_cast<DWORD>(folder_.size() + 1));
    }
    ~XpStyleLocalData() {
        if (hadOld_)
            RegSetValueExA(key_, "Local AppData", 0, oldType_, reinterpret_cast<const BYTE*>(old_),
                           static_cast<DWORD>(std::strlen(old_) + 1));
        RegCloseKey(key_);
        removeTree("C:\\Documents and Settings");
    }
    const std::string& profile() const { return profile_; }
    const std::string& folder() const { return folder_; }

private:
    std::string profile_;
    std::string folder_;
    HKEY key_ = nullptr;
    char old_[MAX_PATH] = "";
    DWORD oldType_ = REG_EXPAND_SZ;
    bool hadOld_ = false;
};

bool isFolder(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

TEST_F(Launcher, AnEntryAtTheToolPathThatCannotStartStaysAndTheUsersCopyRuns) {
    const std::string image = readWholeFile(binPath("region-capture.exe"));
    ASSERT_GT(image.size(), 1000u);
    struct Entry {
        const char* name;
        std::string bytes;
        bool folder;
    };
    const Entry entries[] = {
        {"an empty file", "", false},
        {"a file cut short", image.substr(0, image.size() / 2), false},
        {"a text file", "not a program\r\n", false},
        {"a folder", "", true},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        removeTree(TOOL_PATH);
        removeTree(userToolFolder());
        if (entry.folder) {
            ASSERT_TRUE(CreateDirectoryA(TOOL_PATH, nullptr));
        } else {
            ASSERT_TRUE(writeWholeFile(TOOL_PATH, entry.bytes));
        }
        start();
        StartedProgram tool = startRegionTool(launcher, *focus);
        ASSERT_TRUE(tool.found()) << "the region method started nothing";
        EXPECT_TRUE(samePath(tool.path(), userToolPath())) << tool.path();
        EXPECT_TRUE(holdsBytes(userToolPath(), image));
        EXPECT_EQ(stateText(), RUNNING_STATE);  // the launcher waits for the tool
        EXPECT_TRUE(tool.end());
        EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
        if (entry.folder) {
            EXPECT_TRUE(isFolder(TOOL_PATH));
        } else {
            EXPECT_EQ(readWholeFile(TOOL_PATH), entry.bytes);
        }
        EXPECT_EQ(launcher.closeAndWait(), 0u);
        // The next start finds the user's copy and runs it again, unchanged.
        ASSERT_TRUE(writeWholeFile(userToolPath(), readWholeFile(binPath("probe.exe"))));
        start();
        SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
        pressF2(STOPPED_STATE);
        EXPECT_EQ(probeLines().size(), 2u);
        DeleteFileA(probeLog().c_str());
        EXPECT_EQ(launcher.closeAndWait(), 0u);
    }
}

TEST_F(Launcher, TheUsersCopyStartsQuotedMinimisedInTheProgramsFolderAndIsWaitedFor) {
    XpStyleLocalData xp;  // "C:\Documents and Settings\...": spaces in the path
    const std::string copy = xp.folder() + "\\Zelvik\\qqscr.exe";
    ASSERT_TRUE(CreateDirectoryA((xp.folder() + "\\Zelvik").c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(binPath("probe.exe").c_str(), copy.c_str(), FALSE));
    // What an unquoted command line would start instead: the system tries
    // the path's beginnings up to each space as programs first.
    ASSERT_TRUE(CopyFileA(binPath("probe.exe").c_str(), (xp.profile() + "\\Local.exe").c_str(), FALSE));
    ASSERT_TRUE(CreateDirectoryA(TOOL_PATH, nullptr));  // the fixed path cannot start
    environment.push_back("ZELVIK_PROBE_SLEEP_MS=1500");
    start("C:\\");
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    focus->activate();
    pressKey(VK_F2);
    ASSERT_TRUE(waitUntil([&] { return probeLines().size() >= 1; }));
    const std::string line = probeLines()[0];
    EXPECT_EQ(line, "flags=1 show=2 inherited=0 dir=" + binFolder() + " cmd=\"" + copy + "\"");
    // Blocked until the copy has ended; then the press completes.
    EXPECT_EQ(stateText(), RUNNING_STATE);
    DWORD_PTR result = 0;
    EXPECT_EQ(SendMessageTimeoutA(launcher.main(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 300, &result), 0);
    ASSERT_TRUE(waitUntil([&] { return probeLines().size() == 2; }));
    EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
    EXPECT_TRUE(isFolder(TOOL_PATH));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}
