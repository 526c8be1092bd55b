#include "capture_fixture.h"
#include "support/window_search.h"

namespace {

using RegionCaptureSave = RegionCaptureFixture;

const RECT BOX = {260, 210, 340, 270};

std::string freshPath(const char* name) {
    const std::string path = temporaryPath(name);
    DeleteFileA(path.c_str());
    return path;
}

TEST_F(RegionCaptureSave, OutSavesTheChosenBoxAndEnds) {
    const std::string path = freshPath("region-capture-test.bmp");
    startTool("--out \"" + path + "\"");
    dragMouse(POINT{260, 210}, POINT{339, 269});
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(imageFromBmpFile(path), pattern_, BOX));
    EXPECT_EQ(clipboardText(), CLIPBOARD_BEFORE) << "--out must not copy";
    DeleteFileA(path.c_str());
}

TEST_F(RegionCaptureSave, AFailedSaveWithOutEndsWithItsCodeInsteadOfWaiting) {
    // A script that named the file gets the code: it ends without a click on any message box.
    const std::string path = temporaryPath("no-such-folder\\capture.png");
    startTool("--out \"" + path + "\"");
    dragMouse(POINT{260, 210}, POINT{339, 269});
    pressKey(VK_RETURN);
    EXPECT_EQ(session_->waitForExit(), 5u);
}

}  // namespace

namespace {

BOOL CALLBACK describeChild(HWND child, LPARAM out) {
    *reinterpret_cast<std::string*>(out) += std::to_string(GetDlgCtrlID(child)) + " " + windowClass(child) + " " +
                                             (IsWindowVisible(child) ? "visible " : "hidden ") +
                                             askWindowText(child) + "\n";
    return TRUE;
}

// The file name box of the standard Save dialog (cmb13 on Windows, edt1 on Wine).
HWND fileNameBox(HWND dialog) {
    const int ids[] = {0x47C, 0x480};
    for (int id : ids) {
        HWND box = GetDlgItem(dialog, id);
        if (box && IsWindowVisible(box)) return box;
    }
    return nullptr;
}

TEST_F(RegionCaptureSave, CtrlSOffersADatedPngNameAndSavesWhereTheUserSays) {
    const std::string path = freshPath("region-capture-dialog.png");
    startTool("--region 260,210,80,60");
    pressChord(VK_CONTROL, 'S');
    const HWND dialog = session_->waitForMessageBox();
    ASSERT_NE(dialog, nullptr) << "no Save dialog";
    HWND nameBox = nullptr;
    // The dialog fills the box once it has finished starting.
    std::string offered;
    ASSERT_TRUE(waitUntil([&] {
        nameBox = fileNameBox(dialog);
        return nameBox && !(offered = askWindowText(nameBox)).empty();
    })) << "the file name box stayed empty; the dialog holds:\n" << [&] {
        std::string children;
        EnumChildWindows(dialog, describeChild, reinterpret_cast<LPARAM>(&children));
        return children;
    }();
    EXPECT_EQ(offered.rfind("截图_", 0), 0u) << offered;
    EXPECT_EQ(offered.size(), std::string("截图_20240131_235959.png").size()) << offered;
    EXPECT_NE(offered.find(".png"), std::string::npos) << offered;

    SetWindowTextA(nameBox, path.c_str());
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(imageFromFile(path), pattern_, BOX));
    DeleteFileA(path.c_str());
}

}  // namespace
