#include "capture_fixture.h"
#include "pin_ending.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "solid_window.h"
#include "support/window_search.h"
#include "support/x_focus.h"

// Pins as a user works them on a desktop with a window manager: keys,
// clicks and the wheel at the X level, where the window manager decides
// which window has the keyboard and may move a window by itself.

namespace {

constexpr RECT SELECTION = {250, 200, 450, 350};
// A second pin over the pattern, away from the first.
constexpr RECT OTHER_SELECTION = {470, 360, 590, 440};

std::string regionArgument(const RECT& box) {
    return "--region " + std::to_string(box.left) + "," + std::to_string(box.top) + "," +
           std::to_string(box.right - box.left) + "," + std::to_string(box.bottom - box.top);
}

int runningTools() {
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry))
        if (lstrcmpiW(entry.szExeFile, L"region-capture.exe") == 0) ++count;
    return count;
}

RECT windowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

RECT clientOnScreen(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    const POINT origin = onScreen(window, 0, 0);
    OffsetRect(&client, origin.x, origin.y);
    return client;
}

// Waits until the window manager has given the window the keyboard at the X
// level, where a user's keys arrive.
::testing::AssertionResult hasXFocus(HWND window) {
    if (!xWindowOf(window)) return ::testing::AssertionFailure() << "the window has no X window";
    unsigned long focused = 0;
    if (waitForXFocus(window, &focused)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the X focus is on " << focused << ", not on " << xWindowOf(window);
}

bool contrasts(uint32_t a, uint32_t b) {
    int difference = 0;
    for (int shift = 0; shift < 24; shift += 8)
        difference += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return difference >= 96;
}

// Whether the frame between a window's edge and its client area shows on a
// background of one colour: each line across it, on every side, holds a
// pixel far from that colour. A failure tells where it does not.
::testing::AssertionResult frameShows(HWND window, uint32_t background) {
    const RECT outer = windowRect(window), inner = clientOnScreen(window);
    if (inner.left - outer.left < 1 || inner.top - outer.top < 1 || outer.right - inner.right < 1 ||
        outer.bottom - inner.bottom < 1)
        return ::testing::AssertionFailure() << "no frame: window " << describeRect(outer) << ", client "
                                             << describeRect(inner);
    const Image shown = captureScreen(outer);
    const auto at = [&](int x, int y) { return shown.at(x - outer.left, y - outer.top); };
    const auto across = [&](int fromX, int fromY, int toX, int toY, int stepX, int stepY) {
        for (int x = fromX, y = fromY; x != toX || y != toY; x += stepX, y += stepY)
            if (contrasts(at(x, y), background)) return true;
        return false;
    };
    for (int x = inner.left; x < inner.right; ++x) {
        if (!across(x, outer.top, x, inner.top, 0, 1)) return ::testing::AssertionFailure() << "top, x " << x;
        if (!across(x, outer.bottom - 1, x, inner.bottom - 1, 0, -1))
            return ::testing::AssertionFailure() << "bottom, x " << x;
    }
    for (int y = inner.top; y < inner.bottom; ++y) {
        if (!across(outer.left, y, inner.left, y, 1, 0)) return ::testing::AssertionFailure() << "left, y " << y;
        if (!across(outer.right - 1, y, inner.right - 1, y, -1, 0))
            return ::testing::AssertionFailure() << "right, y " << y;
    }
    return ::testing::AssertionSuccess();
}

class RegionCapturePinWindow : public RegionCaptureFixture {
protected:
    void TearDown() override { endPins(); }
    // Ends the pin processes that still run, between the cases of a table too.
    void endPins() {
        for (HWND pin : pins_) endPinProcess(nullptr, pin);
        for (HANDLE process : processes_) {
            endPinProcess(process);
            CloseHandle(process);
        }
        pins_.clear();
        ids_.clear();
        processes_.clear();
    }

    // Chooses the box, pins it with F3 and waits for the new pin on top;
    // the capture must end with 0.
    HWND pin(const RECT& box) {
        session_ = std::make_unique<CaptureSession>(regionArgument(box));
        const HWND overlay = session_->waitForOverlay();
        EXPECT_NE(overlay, nullptr) << "the overlay never took the keyboard";
        // F3 as a hand presses it: the window manager sees the key too.
        EXPECT_TRUE(hasXFocus(overlay));
        xdotool("key F3");
        EXPECT_EQ(session_->waitForExit(), 0u) << "the capture went on";
        HWND found = nullptr;
        waitUntil([&] {
            found = findTopLevelWindow([&](HWND w) {
                return windowClass(w) == "ZelvikPin" && IsWindowVisible(w) && !known(w);
            });
            return found != nullptr;
        });
        if (!found) {
            ADD_FAILURE() << "no pin on the screen";
            return nullptr;
        }
        pins_.push_back(found);
        const DWORD id = windowProcessId(found);
        if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) {
            ids_.push_back(id);
            processes_.push_back(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id));
        }
        // The overlay that has just left may still be on the X screen for a moment.
        const POINT middle = middleOf(found);
        EXPECT_TRUE(waitUntil([&] { return WindowFromPoint(middle) == found; })) << "the pin is not on top";
        EXPECT_TRUE(hasXFocus(found)) << "the new pin has not the keyboard";
        return found;
    }
    bool known(HWND window) const { return std::find(pins_.begin(), pins_.end(), window) != pins_.end(); }
    // Whether the process of the first pin ends within the deadline.
    bool pinProcessEnds() const {
        return !processes_.empty() && WaitForSingleObject(processes_.front(), 10000) == WAIT_OBJECT_0;
    }
    // Ctrl+C after the pointer's moves, so that by the time the copy is there a
    // pin glued to the pointer would have followed: it copies, and stayed at SELECTION.
    void expectStillAtItsPlace(HWND pinned) {
        xdotool("key ctrl+c");
        EXPECT_TRUE(copiedPattern(SELECTION));
        const POINT origin = onScreen(pinned, 0, 0);
        EXPECT_EQ(origin.x, SELECTION.left);
        EXPECT_EQ(origin.y, SELECTION.top);
    }
    ::testing::AssertionResult copiedPattern(const RECT& box) {
        Image copied;
        if (!waitUntil([&] { return (copied = clipboardDib()).valid(); }))
            return ::testing::AssertionFailure() << "nothing was copied";
        return samePixels(copied, pattern_.picture(box));
    }
    HWND waitForProcessWindow(const char* className) const {
        HWND found = nullptr;
        waitUntil([&] {
            found = findTopLevelWindow([&](HWND w) {
                return windowClass(w) == className && IsWindowVisible(w) && windowProcessId(w) == ids_.front();
            });
            return found != nullptr;
        });
        return found;
    }
    // Right-clicks the pin at the X level and waits for its menu.
    bool openMenu(HWND pin) {
        moveMouseTo(middleOf(pin), Input::X);
        xdotool("click 3");
        return waitForProcessWindow("#32768") != nullptr;
    }

    std::vector<HWND> pins_;
    std::vector<DWORD> ids_;
    std::vector<HANDLE> processes_;
};

TEST_F(RegionCapturePinWindow, ANewPinHasTheKeyboardAtOnce) {
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);
    xdotool("key ctrl+c");
    EXPECT_TRUE(copiedPattern(SELECTION));
    xdotool("key Escape");
    EXPECT_TRUE(pinProcessEnds()) << "Esc did not reach the pin";
}

TEST_F(RegionCapturePinWindow, AClickWithoutADragLeavesThePinInPlaceAndTheKeysWorking) {
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);
    ASSERT_TRUE(moveMouseTo(middleOf(pinned), Input::X));
    xdotool("click 1");
    ASSERT_TRUE(waitUntil([] { return GetAsyncKeyState(VK_LBUTTON) >= 0; }));
    EXPECT_TRUE(hasXFocus(pinned)) << "the click took the keyboard from the pin";
    ASSERT_TRUE(moveMouseTo(POINT{700, 600}, Input::X));
    expectStillAtItsPlace(pinned);
    xdotool("key Escape");
    EXPECT_TRUE(pinProcessEnds()) << "the first Esc did not close the pin";
}

// A press whose release went elsewhere (a window manager may keep it): the
// pin must not follow the pointer once the button is up.
TEST_F(RegionCapturePinWindow, APressWhoseReleaseNeverCameDoesNotGlueThePin) {
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);
    ASSERT_TRUE(moveMouseTo(middleOf(pinned), Input::X));
    RECT client = {};
    GetClientRect(pinned, &client);
    PostMessageA(pinned, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right / 2, client.bottom / 2));
    // A move that stays over the pin, so that the pin hears it.
    const POINT middle = middleOf(pinned);
    ASSERT_TRUE(moveMouseTo(POINT{middle.x + 30, middle.y + 20}, Input::X));
    expectStillAtItsPlace(pinned);
}

TEST_F(RegionCapturePinWindow, ADoubleClickClosesThePin) {
    for (const int pauseMs : {50, 120}) {
        SCOPED_TRACE(pauseMs);
        ASSERT_TRUE(pattern_.waitUntilShown());
        const HWND pinned = pin(SELECTION);
        ASSERT_NE(pinned, nullptr);
        ASSERT_TRUE(moveMouseTo(middleOf(pinned), Input::X));
        xdotool("click --repeat 2 --delay " + std::to_string(pauseMs) + " 1");
        EXPECT_TRUE(pinProcessEnds()) << "the double-click did not close the pin";
        endPins();
    }
}

TEST_F(RegionCapturePinWindow, AfterTheSaveDialogThePinHasTheKeyboardAgain) {
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);
    xdotool("key ctrl+s");
    const HWND dialog = waitForProcessWindow("#32770");
    ASSERT_NE(dialog, nullptr) << "Ctrl+S showed no Save dialog";
    // Centred over the pin.
    RECT placed, pinRect;
    ASSERT_TRUE(GetWindowRect(dialog, &placed) && GetWindowRect(pinned, &pinRect));
    EXPECT_NEAR((placed.left + placed.right) / 2, (pinRect.left + pinRect.right) / 2, 2);
    EXPECT_NEAR((placed.top + placed.bottom) / 2, (pinRect.top + pinRect.bottom) / 2, 2);
    ASSERT_TRUE(hasXFocus(dialog));
    xdotool("key Escape");
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); })) << "Esc did not close the dialog";
    EXPECT_TRUE(hasXFocus(pinned)) << "the keyboard did not come back to the pin";
    xdotool("key Escape");
    EXPECT_TRUE(pinProcessEnds()) << "Esc after the dialog did not reach the pin";
}

TEST_F(RegionCapturePinWindow, AFrameShowsAPlainPinOnItsOwnColourAndStaysOutOfItsPicture) {
    for (const uint32_t colour : {0xFFFFFFu, 0x404040u, 0x000000u, 0x808080u}) {
        SCOPED_TRACE(describeColour(colour));
        const SolidWindow plain(RECT{SELECTION.left - 40, SELECTION.top - 40, SELECTION.right + 40,
                                     SELECTION.bottom + 40},
                                colour);
        ASSERT_TRUE(plain.waitUntilShown());
        const HWND pinned = pin(SELECTION);
        ASSERT_NE(pinned, nullptr);
        const Image picture = uniformImage(SELECTION.right - SELECTION.left, SELECTION.bottom - SELECTION.top, colour);
        Image shown;
        EXPECT_TRUE(waitUntil([&] { return (shown = captureClient(pinned)) == picture; }))
            << samePixels(shown, picture).message();
        EXPECT_TRUE(waitUntil([&] { return frameShows(pinned, colour); })) << frameShows(pinned, colour).message();
        xdotool("key ctrl+c");
        Image copied;
        EXPECT_TRUE(waitUntil([&] { return (copied = clipboardDib()).valid(); }));
        EXPECT_TRUE(samePixels(copied, picture));
        endPins();
        ASSERT_TRUE(setClipboardText(CLIPBOARD_BEFORE));
    }
}

// The menu's items, chosen with their underlined letters.
TEST_F(RegionCapturePinWindow, TheMenuCopiesSavesZoomsAndCloses) {
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);

    ASSERT_TRUE(openMenu(pinned));
    xdotool("key c");
    EXPECT_TRUE(copiedPattern(SELECTION));

    ASSERT_TRUE(openMenu(pinned));
    xdotool("key s");
    const HWND dialog = waitForProcessWindow("#32770");
    ASSERT_NE(dialog, nullptr) << "the menu showed no Save dialog";
    ASSERT_TRUE(hasXFocus(dialog));
    xdotool("key Escape");
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
    ASSERT_TRUE(hasXFocus(pinned));

    xdotool("click 4");  // the wheel, a step larger
    RECT client = {};
    ASSERT_TRUE(waitUntil([&] {
        GetClientRect(pinned, &client);
        return client.right == 250 && client.bottom == 188;
    })) << client.right << " x " << client.bottom;
    ASSERT_TRUE(openMenu(pinned));
    xdotool("key z");
    EXPECT_TRUE(waitUntil([&] {
        GetClientRect(pinned, &client);
        return client.right == 200 && client.bottom == 150;
    })) << client.right << " x " << client.bottom;

    ASSERT_TRUE(openMenu(pinned));
    xdotool("key l");
    EXPECT_TRUE(pinProcessEnds()) << "the menu did not close the pin";
}

TEST_F(RegionCapturePinWindow, TheRunningPinProcessTakesLaterPinsAndCloseAllClosesThemAll) {
    const HWND first = pin(SELECTION);
    ASSERT_NE(first, nullptr);
    // The pattern is painted again where the first overlay covered it.
    ASSERT_TRUE(pattern_.waitUntilShown());
    const HWND second = pin(OTHER_SELECTION);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(windowProcessId(second), windowProcessId(first)) << "the second pin has a process of its own";
    EXPECT_TRUE(waitUntil([] { return runningTools() == 1; })) << runningTools() << " tools run";
    const POINT origin = onScreen(second, 0, 0);
    EXPECT_EQ(origin.x, OTHER_SELECTION.left);
    EXPECT_EQ(origin.y, OTHER_SELECTION.top);

    // The pin handed over has the keyboard too.
    xdotool("key ctrl+c");
    EXPECT_TRUE(copiedPattern(OTHER_SELECTION));

    ASSERT_TRUE(openMenu(first));
    xdotool("key a");
    EXPECT_TRUE(pinProcessEnds()) << "close all left the process running";
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
}

}  // namespace
