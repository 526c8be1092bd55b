// The Save dialog opens over the selection, whole on the screen, rather
// than at the screen's corner.
#include "capture_fixture.h"
#include "save_dialog_driver.h"

namespace {

using RegionCaptureSaveDialogPlace = RegionCaptureFixture;

TEST_F(RegionCaptureSaveDialogPlace, ItOpensCentredOverTheSelectionAndOnTheScreen) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const struct {
        const char* name;
        RECT selection;
        bool fits;  // the dialog centred over it lies on the screen
    } cases[] = {
        {"in the middle", {work.right / 2 - 60, work.bottom / 2 - 20, work.right / 2 + 100, work.bottom / 2 + 60}, true},
        {"in the bottom right corner", {work.right - 90, work.bottom - 70, work.right - 10, work.bottom - 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT& s = c.selection;
        startTool("--region " + std::to_string(s.left) + "," + std::to_string(s.top) + "," +
                  std::to_string(s.right - s.left) + "," + std::to_string(s.bottom - s.top));
        const SaveDialog dialog = openSaveDialog(*session_);
        ASSERT_TRUE(dialog.ready()) << "no Save dialog";
        RECT placed;
        ASSERT_TRUE(GetWindowRect(dialog.dialog, &placed));
        EXPECT_GE(placed.left, work.left);
        EXPECT_GE(placed.top, work.top);
        EXPECT_LE(placed.right, work.right);
        EXPECT_LE(placed.bottom, work.bottom);
        if (c.fits) {
            EXPECT_NEAR((placed.left + placed.right) / 2, (s.left + s.right) / 2, 2);
            EXPECT_NEAR((placed.top + placed.bottom) / 2, (s.top + s.bottom) / 2, 2);
        } else {
            EXPECT_EQ(placed.right, work.right);
            EXPECT_EQ(placed.bottom, work.bottom);
        }
        // Cancelled, the selection stays; Esc drops it and ends the tool.
        PostMessageW(dialog.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog.dialog); }));
        ASSERT_NE(session_->waitForOverlay(), nullptr);
        pressKey(VK_ESCAPE);
        pressKey(VK_ESCAPE);
        EXPECT_EQ(session_->waitForExit(), 1u);
    }
}

}  // namespace
