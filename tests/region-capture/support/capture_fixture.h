#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capture_session.h"
#include "support/files.h"
#include "support/input.h"
#include "support/waiting.h"
#include "pattern_window.h"
#include "test_images.h"

// A pattern window on screen, a known text on the clipboard, then the tool.
class RegionCaptureFixture : public ::testing::Test {
protected:
    static constexpr int WINDOW_X = 200, WINDOW_Y = 150, WINDOW_WIDTH = 400, WINDOW_HEIGHT = 300;
    static constexpr const char* CLIPBOARD_BEFORE = "held before the capture";

    void SetUp() override {
        ASSERT_TRUE(pattern_.waitUntilShown()) << "the pattern window never reached the screen";
        ASSERT_TRUE(setClipboardText(CLIPBOARD_BEFORE));
    }

    // Starts the tool and waits for its overlay.
    void startTool(const std::string& arguments = "") {
        // A tool that has just left may still be on the X screen for a moment.
        ASSERT_TRUE(pattern_.waitUntilShown()) << "the pattern window is not on screen";
        session_ = std::make_unique<CaptureSession>(arguments);
        ASSERT_TRUE(session_->started());
        ASSERT_NE(session_->waitForOverlay(), nullptr) << "the overlay never took the keyboard";
    }

    // Drags and clicks over the overlay are given at the X level. A move
    // through SendInput also moves the X pointer, and the tool hears of that
    // move from X as well, late: taken after the test's next move, it puts
    // the pointer back there, and a press or release sent meanwhile lands
    // there (a drag ending at its halfway point). At the X level each move
    // comes once and in order, and each step waits for the tool to take it.
    static void dragMouse(POINT from, POINT to, Input input = Input::X) { ::dragMouse(from, to, input); }
    static void clickAt(POINT at) {
        moveMouseTo(at, Input::X);
        pressLeft(Input::X);
        releaseLeft(Input::X);
    }

    // The image must hold exactly the screen's pixels in box.
    static ::testing::AssertionResult holdsPattern(const Image& image, const PatternWindow& pattern, RECT box) {
        return samePixels(image, pattern.picture(box), {box.left, box.top});
    }

    PatternWindow pattern_{WINDOW_X, WINDOW_Y, WINDOW_WIDTH, WINDOW_HEIGHT};
    std::unique_ptr<CaptureSession> session_;
};
