#include "capture_fixture.h"
#include "save_dialog_driver.h"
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

TEST_F(RegionCaptureSave, CtrlSOffersADatedPngNameAndSavesWhereTheUserSays) {
    const std::string path = freshPath("region-capture-dialog.png");
    startTool("--region 260,210,80,60");
    const SaveDialog dialog = openSaveDialog(*session_);
    ASSERT_NE(dialog.dialog, nullptr) << "no Save dialog";
    // The dialog fills the name box once it has finished starting.
    ASSERT_TRUE(dialog.ready()) << "the file name box stayed empty";
    const std::string offered = askWindowText(dialog.nameBox);
    EXPECT_EQ(offered.rfind("截图_", 0), 0u) << offered;
    EXPECT_EQ(offered.size(), std::string("截图_20240131_235959.png").size()) << offered;
    EXPECT_NE(offered.find(".png"), std::string::npos) << offered;

    saveAs(dialog, std::wstring(path.begin(), path.end()));
    ASSERT_EQ(session_->waitForExit(), 0u);
    EXPECT_TRUE(holdsPattern(imageFromFile(path), pattern_, BOX));
    DeleteFileA(path.c_str());
}

}  // namespace
