#include <gtest/gtest.h>

#include <windows.h>

#include <imm.h>

#include "edit/input_method.h"

// The input method kept away from a window and let in again, seen through
// the window's input context as imm32 reports it.

namespace {

bool hasInputContext(HWND window) {
    const HIMC context = ImmGetContext(window);
    if (context) ImmReleaseContext(window, context);
    return context != nullptr;
}

TEST(RegionCaptureInputMethod, KeptAwayTheWindowHasNoContextLetInItHasItsDefault) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(hasInputContext(window)) << "a new window has its thread's context";
    allowInputMethod(window, false);
    EXPECT_FALSE(hasInputContext(window));
    allowInputMethod(window, true);
    EXPECT_TRUE(hasInputContext(window));
    DestroyWindow(window);
}

}  // namespace
