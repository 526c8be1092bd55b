// No copy of the tool can start: the region method says so in the launcher's
// words, replaces nothing and tries again at the next capture. Where only the
// fixed path is empty, the tool goes there again, beside a broken user's copy.
#include <cstring>

#include "launcher_fixture.h"
#include "started_tool.h"

namespace {

struct Entry {
    const char* bytes;  // null: a folder
};

void place(const std::string& path, const Entry& entry) {
    removeTree(path);
    if (entry.bytes) {
        ASSERT_TRUE(writeWholeFile(path, entry.bytes));
    } else {
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    }
}

void expectUnchanged(const std::string& path, const Entry& entry) {
    if (entry.bytes) {
        EXPECT_EQ(readWholeFile(path), entry.bytes) << path;
    } else {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) << path;
    }
}

// The message box of a process, and the texts of its static controls.
struct Notice {
    HWND box = nullptr;
    std::string text;
};

struct NoticeSearch {
    DWORD processId;
    Notice notice;
};

BOOL CALLBACK collectStaticText(HWND child, LPARAM data) {
    char name[16] = "", text[2048] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0)
        reinterpret_cast<std::string*>(data)->append(text);
    return TRUE;
}

BOOL CALLBACK checkNotice(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<NoticeSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (owner != search->processId || std::strcmp(name, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    search->notice.box = window;
    EnumChildWindows(window, collectStaticText, reinterpret_cast<LPARAM>(&search->notice.text));
    return FALSE;
}

Notice findNotice(DWORD processId) {
    NoticeSearch search = {processId, {}};
    EnumWindows(checkNotice, reinterpret_cast<LPARAM>(&search));
    return search.notice;
}

}  // namespace

TEST_F(Launcher, WhenNoCopyOfTheToolCanStartTheUserIsToldAndTheNextCaptureTriesAgain) {
    const struct {
        const char* name;
        Entry fixed, user;
    } cases[] = {
        {"both garbage", {"MZ garbage, no program"}, {"\x01\x02 not a program either"}},
        {"both empty", {""}, {""}},
        {"both folders", {nullptr}, {nullptr}},
        {"an empty file and a folder", {""}, {nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        CreateDirectoryA(userToolFolder().c_str(), nullptr);
        place(TOOL_PATH, c.fixed);
        place(userToolPath(), c.user);
        SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt == 0 ? "first capture" : "next capture");
            focus->activate();
            pressKey(VK_F2);
            Notice notice;
            ASSERT_TRUE(waitUntil([&] { return (notice = findNotice(launcher.id())).box != nullptr; }))
                << "the failure was not shown";
            EXPECT_NE(notice.text.find("截图工具无法启动"), std::string::npos) << notice.text;
            EXPECT_NE(notice.text.find(TOOL_PATH), std::string::npos) << notice.text;
            EXPECT_NE(notice.text.find(userToolPath()), std::string::npos) << notice.text;
            // The launcher waits for the user, as it waits for the tool.
            EXPECT_EQ(stateText(), RUNNING_STATE);
            PostMessageA(notice.box, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
            EXPECT_TRUE(waitUntil([&] { return findNotice(launcher.id()).box == nullptr; }));
            expectUnchanged(TOOL_PATH, c.fixed);
            expectUnchanged(userToolPath(), c.user);
            pressF2(RUNNING_STATE);  // the second press only re-arms
        }
        // Once a copy can start again, the next capture runs it.
        removeTree(userToolPath());
        ASSERT_TRUE(writeWholeFile(userToolPath(), readWholeFile(binPath("probe.exe"))));
        pressF2(STOPPED_STATE);
        EXPECT_EQ(probeLines().size(), 2u);
        DeleteFileA(probeLog().c_str());
        EXPECT_EQ(launcher.closeAndWait(), 0u);
        removeTree(TOOL_PATH);
    }
}

TEST_F(Launcher, AToolRemovedWhileTheLauncherRunsIsWrittenAgainBesideABrokenUsersCopy) {
    const std::string image = readWholeFile(binPath("region-capture.exe"));
    ASSERT_GT(image.size(), 1000u);
    const struct {
        const char* name;
        Entry user;
    } cases[] = {
        {"garbage", {"garbage, no program\r\n"}},
        {"empty", {""}},
        {"a folder", {nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_TRUE(holdsBytes(TOOL_PATH, image));
        ASSERT_TRUE(DeleteFileA(TOOL_PATH));
        CreateDirectoryA(userToolFolder().c_str(), nullptr);
        place(userToolPath(), c.user);
        StartedProgram tool = startRegionTool(launcher, *focus);
        ASSERT_TRUE(tool.found()) << "the region method started nothing";
        EXPECT_TRUE(samePath(tool.path(), TOOL_PATH)) << tool.path();
        EXPECT_TRUE(holdsBytes(TOOL_PATH, image));
        expectUnchanged(userToolPath(), c.user);
        EXPECT_TRUE(tool.end());
        EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
        EXPECT_EQ(launcher.closeAndWait(), 0u);
        removeTree(userToolFolder());
    }
}
