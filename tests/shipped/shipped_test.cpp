// The programs as the release ships them (the 32-bit build, beside this test
// program), started and worked as a user does: what ships is what is tested,
// also where the tests of the other builds run the 64-bit programs.
#include <gtest/gtest.h>

#include <string>

#include "capture_session.h"
#include "pattern_window.h"
#include "support/files.h"
#include "support/image.h"
#include "support/input.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"
#include "support/x_focus.h"
#include "test_images.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

// The pattern's place, and a box inside it.
constexpr RECT PATTERN = {200, 150, 600, 450};
constexpr RECT BOX = {250, 200, 350, 280};

// The window as the README shows it: docs/window.png, the window with a
// margin of 8 pixels around it.
constexpr int PICTURE_MARGIN = 8;

class Shipped : public ::testing::Test {
protected:
    void SetUp() override {
        removeTree(TOOL_PATH);
        ASSERT_TRUE(pattern_.waitUntilShown()) << "the pattern window never reached the screen";
        ASSERT_TRUE(setClipboardText("held before the capture"));
    }
    void TearDown() override { removeTree(TOOL_PATH); }

    ::testing::AssertionResult holdsPattern(const Image& image, const RECT& box) const {
        return samePixels(image, pattern_.picture(box), {box.left, box.top});
    }

    PatternWindow pattern_{PATTERN.left, PATTERN.top, PATTERN.right - PATTERN.left, PATTERN.bottom - PATTERN.top};
};

// The tool's overlay: a visible window of the overlay's class in a process
// other than the launcher's.
HWND overlayOutside(DWORD launcherId) {
    return findTopLevelWindow([&](HWND window) {
        return windowClass(window) == "ZelvikRegionOverlay" && IsWindowVisible(window) &&
               windowProcessId(window) != launcherId;
    });
}

std::string regionArgument(const RECT& box) {
    return "--region " + std::to_string(box.left) + "," + std::to_string(box.top) + "," +
           std::to_string(box.right - box.left) + "," + std::to_string(box.bottom - box.top);
}

}  // namespace

TEST_F(Shipped, TheLauncherStartsAndItsWindowIsPixelExact) {
    const Image picture = imageFromFile(ZELVIK_WINDOW_PICTURE);
    ASSERT_TRUE(picture.valid()) << "cannot read " << ZELVIK_WINDOW_PICTURE;
    const Image expected = crop(picture, RECT{PICTURE_MARGIN, PICTURE_MARGIN, picture.width - PICTURE_MARGIN,
                                              picture.height - PICTURE_MARGIN});
    parkPointer();
    RunningLauncher launcher;
    launcher.start();
    if (HasFatalFailure()) return;
    const Image shown = captureSettledWindow(launcher.main());
    ASSERT_TRUE(shown.valid()) << "the window's painting never settled";
    EXPECT_TRUE(samePixels(shown, expected));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}

TEST_F(Shipped, F2InTheRegionMethodRunsTheToolTheLauncherCarries) {
    RunningLauncher launcher;
    launcher.start();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(holdsBytes(TOOL_PATH, readWholeFile(binPath("region-capture.exe"))))
        << "the deployed tool is not the shipped one";
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    FocusWindow focus;
    pressKey(VK_F2);
    HWND overlay = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (overlay = overlayOutside(launcher.id())) != nullptr; }, 30000))
        << "F2 started no overlay";
    EXPECT_EQ(launcher.stateText(), RUNNING_STATE);
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == overlay; }) && waitForXFocus(overlay))
        << "the overlay has not the keyboard";
    xdotool("key Escape");
    EXPECT_TRUE(waitUntil([&] { return launcher.stateText() == STOPPED_STATE; }, 20000))
        << "the launcher did not see the tool end";
    EXPECT_FALSE(IsWindow(overlay));
    EXPECT_EQ(launcher.closeAndWait(), 0u);
}

TEST_F(Shipped, AnUnattendedSaveIsPixelExact) {
    for (const wchar_t* name : {L"shipped.png", L"shipped.bmp"}) {
        const std::wstring path = temporaryFolder() + name;
        SCOPED_TRACE(utf8(path));
        removeFile(path);
        const ToolRun run = runTool(L"--out " + quoted(path) + L" " + wide(regionArgument(BOX)), {nullptr, 60000});
        ASSERT_EQ(run.exitCode, 0u) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
        EXPECT_TRUE(holdsPattern(imageFromFile(utf8(path)), BOX));
        removeFile(path);
    }
}

TEST_F(Shipped, TheOverlayOpensAndASelectionIsCopied) {
    CaptureSession session;
    ASSERT_TRUE(session.started());
    ASSERT_NE(session.waitForOverlay(), nullptr) << "the overlay never took the keyboard";
    dragMouse(POINT{BOX.left, BOX.top}, POINT{BOX.right - 1, BOX.bottom - 1});
    pressKey(VK_RETURN);
    ASSERT_EQ(session.waitForExit(30000), 0u);
    EXPECT_TRUE(holdsPattern(clipboardDib(), BOX));
}

TEST_F(Shipped, APinOpensAndCloses) {
    CaptureSession session(regionArgument(BOX));
    ASSERT_TRUE(session.started());
    const HWND overlay = session.waitForOverlay();
    ASSERT_NE(overlay, nullptr) << "the overlay never took the keyboard";
    xdotool("key F3");
    ASSERT_EQ(session.waitForExit(30000), 0u) << "the capture went on";
    HWND pin = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        pin = findTopLevelWindow([](HWND w) { return windowClass(w) == "ZelvikPin" && IsWindowVisible(w); });
        return pin != nullptr;
    }, 30000)) << "no pin on the screen";
    UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, windowProcessId(pin)));
    ASSERT_TRUE(process.valid());
    // The pin shows the selection's pixels at its place.
    const POINT origin = onScreen(pin, 0, 0);
    EXPECT_EQ(origin.x, BOX.left);
    EXPECT_EQ(origin.y, BOX.top);
    EXPECT_TRUE(waitUntil([&] { return captureClient(pin) == pattern_.picture(BOX); }))
        << "the pin does not show the selection";
    ASSERT_TRUE(waitForXFocus(pin)) << "the new pin has not the keyboard";
    xdotool("key Escape");
    const bool ended = WaitForSingleObject(process.get(), 20000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.get(), 9);
    EXPECT_TRUE(ended) << "Esc did not close the pin";
}
