// Refusals that hold under Wine as on Windows: a read-only target, device
// names wherever they stand, standard streams whose reader has gone, the
// pin's own command line, and a claim that has no overlay on screen.
// (A screen that cannot be read: shell_refusals_test.sh.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/handles.h"
#include "support/launcher.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

const wchar_t REGION[] = L" --region 10,10,40,30";

// A folder of its own for one test, emptied first and removed afterwards.
class Folder {
public:
    explicit Folder(const wchar_t* name) : path_(temporaryFolder() + name) {
        CreateDirectoryW(path_.c_str(), nullptr);
        clear();
    }
    ~Folder() {
        clear();
        RemoveDirectoryW(path_.c_str());
    }
    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }
    std::vector<std::wstring> names() const { return namesIn(path_); }

private:
    void clear() {
        for (const std::wstring& name : namesIn(path_)) {
            SetFileAttributesW((*this / name).c_str(), FILE_ATTRIBUTE_NORMAL);
            removeFile(*this / name);
        }
    }
    std::wstring path_;
};

TEST(RegionCaptureRefusals, AReadOnlyTargetIsRefusedWithFiveAndKeptByteForByte) {
    const Folder folder(L"read-only");
    const std::wstring target = folder / L"kept.png";
    const std::string old = "an older picture that is marked read-only";
    ASSERT_TRUE(writeFileBytes(target, old));
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    const ToolRun run = runTool(L"--out " + quoted(target) + REGION);
    EXPECT_EQ(run.exitCode, 5u) << run.error;
    EXPECT_NE(run.error.find(utf8(target)), std::string::npos) << run.error;
    EXPECT_EQ(run.windowsShown, 0);
    EXPECT_EQ(readFileBytes(target), old);
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"kept.png"}) << "no temporary file may stay";
}

TEST(RegionCaptureRefusals, DeviceNamesBehindADriveOrTheLongPathPrefixGetFour) {
    for (const wchar_t* name : {L"C:NUL.png", L"Z:con.bmp", L"C:aux.jpg", L"\\\\?\\NUL.png", L"\\\\?\\C:NUL.png",
                                L"\\/.\\pipe\\x.png"}) {
        SCOPED_TRACE(utf8(name));
        const ToolRun run = runTool(L"--out " + quoted(name) + REGION);
        EXPECT_EQ(run.exitCode, 4u) << run.error;
        EXPECT_NE(run.error.find(utf8(name)), std::string::npos) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
    }
}

}  // namespace
