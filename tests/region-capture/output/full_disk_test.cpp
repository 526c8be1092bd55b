// Saving onto a full disk: the write stops half-way through a real file.
// The folder is a 64 KiB file system that the test run mounts for these tests.
#include "capture_fixture.h"
#include "save_dialog_driver.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

// As a BMP the region (about 90 KB) is far larger than the room left on the disk.
const wchar_t REGION[] = L"--region 200,150,200,150";

std::wstring fullDiskFolder() {
    const std::wstring given = wide(binFolder()) + L"\\..\\full-disk";
    wchar_t full[MAX_PATH];
    GetFullPathNameW(given.c_str(), MAX_PATH, full, nullptr);
    return full;
}

// Known bytes that fill a good part of the small disk.
std::string oldPicture() {
    std::string bytes(24 * 1024, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

class RegionCaptureFullDisk : public RegionCaptureFixture {
protected:
    void SetUp() override {
        RegionCaptureFixture::SetUp();
        ULARGE_INTEGER total = {};
        ASSERT_TRUE(GetDiskFreeSpaceExW(folder_.c_str(), nullptr, &total, nullptr))
            << utf8(folder_) << " is missing: the test run mounts it (tests/region-capture/full_disk.sh)";
        ASSERT_LT(total.QuadPart, 1024u * 1024u) << utf8(folder_) << " is not the small file system";
        for (const std::wstring& name : namesIn(folder_)) removeFile(folder_ + L"\\" + name);
        ASSERT_TRUE(writeFileBytes(oldFile_, oldPicture()));
    }
    void TearDown() override {
        for (const std::wstring& name : namesIn(folder_)) removeFile(folder_ + L"\\" + name);
    }

    const std::wstring folder_ = fullDiskFolder();
    const std::wstring oldFile_ = folder_ + L"\\capture.bmp";
};

TEST_F(RegionCaptureFullDisk, AFailedReplaceKeepsTheOldFileByteForByteAndLeavesNoTemporaryFile) {
    const std::wstring newFile = folder_ + L"\\new.bmp";
    const struct {
        const char* what;
        std::wstring target;
    } cases[] = {{"replacing a file", oldFile_}, {"a new file", newFile}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = runTool(L"--out " + quoted(c.target) + L" " + REGION);
        EXPECT_EQ(run.exitCode, 5u);
        // The message names the file and says why, with the system's error number.
        EXPECT_NE(run.error.find(utf8(c.target)), std::string::npos) << run.error;
        EXPECT_NE(run.error.find("112"), std::string::npos) << "ERROR_DISK_FULL is the reason: " << run.error;
        EXPECT_TRUE(readFileBytes(oldFile_) == oldPicture()) << "the old file was changed";
        EXPECT_EQ(namesIn(folder_), std::vector<std::wstring>{L"capture.bmp"}) << "a temporary or partial file was left";
    }
}

TEST_F(RegionCaptureFullDisk, AFailedSaveFromTheDialogSaysWhyAndKeepsTheSelection) {
    startTool("--region 200,150,400,300");
    const SaveDialog dialog = openSaveDialog(*session_);
    ASSERT_TRUE(dialog.ready()) << "no Save dialog offering a name";
    saveAs(dialog, folder_ + L"\\from-dialog.bmp");
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog.dialog); }));
    const HWND box = session_->waitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message about the failed save";
    EXPECT_TRUE(readFileBytes(oldFile_) == oldPicture());
    EXPECT_EQ(namesIn(folder_), std::vector<std::wstring>{L"capture.bmp"});
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitUntil([&] { return session_->overlayHasKeyboard(); }));
    // The selection is still there to be taken another way.
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), pattern_, pattern_.screenRect()));
}

}  // namespace
