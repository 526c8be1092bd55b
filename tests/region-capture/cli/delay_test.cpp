// --delay in the interactive mode: the screen is frozen only after it.
#include <memory>

#include "capture_fixture.h"
#include "solid_window.h"

namespace {

using RegionCaptureDelay = RegionCaptureFixture;

TEST_F(RegionCaptureDelay, TheOverlayFreezesTheScreenAsItIsAfterTheDelay) {
    constexpr DWORD DELAY_MS = 2000;
    const DWORD start = GetTickCount();
    session_ = std::make_unique<CaptureSession>("--delay 2 --region 260,210,80,60");
    ASSERT_TRUE(session_->started());
    // Meanwhile the screen changes under the region.
    SolidWindow cover(RECT{240, 190, 360, 290}, 0x3070C0);
    ASSERT_TRUE(cover.waitUntilShown());
    ASSERT_LT(GetTickCount() - start, DELAY_MS) << "the machine was too slow to change the screen within the delay";
    ASSERT_NE(session_->waitForOverlay(), nullptr);
    EXPECT_GE(GetTickCount() - start, DELAY_MS) << "the overlay came before the delay was over";
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    const Image picture = clipboardDib();
    ASSERT_EQ(picture.width, 80);
    ASSERT_EQ(picture.height, 60);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) ASSERT_EQ(picture.at(x, y), 0x3070C0u) << x << "," << y;
}

}  // namespace
