#include "capture_fixture.h"
#include "pin_ending.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "pin/pin_handover.h"
#include "solid_window.h"
#include "tool_run.h"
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
    // the capture must end with 0. With output, the tool writes its standard
    // streams there.
    HWND pin(const RECT& box, HANDLE output = nullptr) {
        session_ = std::make_unique<CaptureSession>(regionArgument(box), output);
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

// Zoomed out, a pin averages the pixels it shrinks instead of picking every
// other one: a black line one pixel wide on white shows grey at 50 %, where
// picked pixels would be only black or white.
TEST_F(RegionCapturePinWindow, ZoomedOutThePictureIsSmoothNotPickedPixels) {
    const SolidWindow white(RECT{SELECTION.left - 40, SELECTION.top - 40, SELECTION.right + 40, SELECTION.bottom + 40},
                            0xFFFFFF);
    const SolidWindow line(RECT{301, SELECTION.top, 302, SELECTION.bottom}, 0x000000);
    ASSERT_TRUE(white.waitUntilShown());
    ASSERT_TRUE(line.waitUntilShown());
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);
    ASSERT_TRUE(moveMouseTo(middleOf(pinned), Input::X));
    RECT client = {};
    for (const int width : {150, 134, 100}) {  // 75 %, 67 %, 50 % of 200
        xdotool("click 5");  // the wheel, a step smaller
        ASSERT_TRUE(waitUntil([&] { return GetClientRect(pinned, &client) && client.right == width; }))
            << client.right;
    }
    const auto anyGrey = [&] {
        const Image shown = captureClient(pinned);
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const int green = (shown.at(x, y) >> 8) & 0xFF;
                if (green >= 64 && green <= 191) return true;
            }
        return false;
    };
    EXPECT_TRUE(waitUntil(anyGrey)) << "only black and white: the line's pixels were picked, not averaged";
}

// "Zoom to 100 %" keeps the picture's point under the pointer where it is, as
// the wheel does: the point right-clicked for the menu stays under the pointer.
TEST_F(RegionCapturePinWindow, ZoomTo100KeepsThePointUnderThePointer) {
    const HWND pinned = pin(SELECTION);
    ASSERT_NE(pinned, nullptr);
    ASSERT_TRUE(moveMouseTo(middleOf(pinned), Input::X));
    RECT client = {};
    for (const int width : {250, 300}) {  // 125 %, 150 %
        xdotool("click 4");
        ASSERT_TRUE(waitUntil([&] { return GetClientRect(pinned, &client) && client.right == width; }))
            << client.right;
    }
    // Right of and below the middle, where a fixed corner would move the picture under it.
    const RECT before = clientOnScreen(pinned);
    const POINT at = {before.left + 3 * (before.right - before.left) / 4,
                      before.top + 3 * (before.bottom - before.top) / 4};
    ASSERT_TRUE(moveMouseTo(at, Input::X));
    xdotool("click 3");
    ASSERT_NE(waitForProcessWindow("#32768"), nullptr) << "no menu";
    xdotool("key z");
    ASSERT_TRUE(waitUntil([&] { return GetClientRect(pinned, &client) && client.right == 200; })) << client.right;
    const RECT after = clientOnScreen(pinned);
    // The picture's point under the pointer, before (at 150 %) and after.
    const double wasX = (at.x - before.left) / 1.5, wasY = (at.y - before.top) / 1.5;
    EXPECT_NEAR(at.x - after.left, wasX, 1.0);
    EXPECT_NEAR(at.y - after.top, wasY, 1.0);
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

TEST_F(RegionCapturePinWindow, APinLeavesItsCallersOutputToEndWithTheCapture) {
    // `out=$(region-capture --region ...)`: the script reads until every
    // writer of the pipe has closed it.
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    ASSERT_TRUE(CreatePipe(&reading, &writing, &inherited, 0));
    const UniqueHandle reader(reading);
    UniqueHandle writer(writing);
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    const HWND pinned = pin(SELECTION, writer.get());
    ASSERT_NE(pinned, nullptr);
    writer.reset();
    const auto ended = [&] {
        DWORD available = 0;
        char ignored[64];
        DWORD read = 0;
        if (!PeekNamedPipe(reading, nullptr, 0, nullptr, &available, nullptr)) return GetLastError() == ERROR_BROKEN_PIPE;
        if (available) ReadFile(reading, ignored, sizeof ignored, &read, nullptr);
        return false;
    };
    EXPECT_TRUE(waitUntil(ended)) << "the pin holds the tool's standard output open";
    EXPECT_TRUE(IsWindowVisible(pinned));
    xdotool("key Escape");
    EXPECT_TRUE(pinProcessEnds());
}

// Pin processes started by the test itself, each with a section of its own.
class RegionCapturePinHost : public RegionCapturePinWindow {
protected:
    // Starts a pin process for a grey box at place, suspended until resumed.
    HANDLE startSuspended(POINT place) {
        Picture picture;
        EXPECT_TRUE(picture.create(60, 40));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) picture.row(y)[x] = 0x808080;
        sections_.push_back(makePinSection(picture, Box{0, 0, 60, 40}, Point{place.x, place.y}));
        const std::wstring path = wide(binPath("region-capture.exe"));
        std::wstring commandLine = L"\"" + path + L"\" --pin " +
                                   std::to_wstring(reinterpret_cast<UINT_PTR>(sections_.back().get()));
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION created = {};
        if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                            &startup, &created)) {
            ADD_FAILURE() << "the pin process did not start";
            return nullptr;
        }
        processes_.push_back(created.hProcess);
        return created.hThread;
    }

    static std::vector<HWND> windowsOfClass(const char* className) {
        std::vector<HWND> found;
        findTopLevelWindow([&](HWND w) {
            if (windowClass(w) == className) found.push_back(w);
            return false;
        });
        return found;
    }
    static std::vector<HWND> visiblePins() {
        std::vector<HWND> pins = windowsOfClass("ZelvikPin");
        pins.erase(std::remove_if(pins.begin(), pins.end(), [](HWND w) { return !IsWindowVisible(w); }), pins.end());
        return pins;
    }

    // Every pin closed with the menu of one: the host, and every pin
    // process, must end.
    void closeAllFrom(HWND pinned) {
        ids_.assign(1, windowProcessId(pinned));  // whose menu openMenu waits for
        ASSERT_TRUE(openMenu(pinned));
        xdotool("key a");
        EXPECT_TRUE(waitUntil([] { return visiblePins().empty(); })) << visiblePins().size() << " pins stay";
        for (HANDLE process : processes_)
            EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0) << "a pin process runs on";
    }

    std::vector<UniqueHandle> sections_;
};

TEST_F(RegionCapturePinHost, PinProcessesStartedAtTheSameInstantShareOneHost) {
    constexpr int COUNT = 4;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<HANDLE> threads;
        for (int i = 0; i < COUNT; ++i) threads.push_back(startSuspended(POINT{100 + 90 * i, 500}));
        for (HANDLE thread : threads) {
            ResumeThread(thread);
            CloseHandle(thread);
        }
        ASSERT_TRUE(waitUntil([] { return visiblePins().size() == COUNT; }, 20000)) << visiblePins().size() << " pins";
        const std::vector<HWND> pins = visiblePins();
        for (HWND pinned : pins) EXPECT_EQ(windowProcessId(pinned), windowProcessId(pins[0])) << "a second host";
        EXPECT_EQ(windowsOfClass("ZelvikPinHost").size(), 1u);
        closeAllFrom(pins[0]);
        endPins();
        sections_.clear();
    }
}

TEST_F(RegionCapturePinHost, AHostThatDoesNotAnswerForAWhileStillTakesTheNextPin) {
    const HANDLE firstThread = startSuspended(POINT{100, 500});
    ResumeThread(firstThread);
    CloseHandle(firstThread);
    ASSERT_TRUE(waitUntil([] { return visiblePins().size() == 1; }, 20000));
    const HWND first = visiblePins()[0];
    const DWORD hostId = windowProcessId(first);

    // The host stopped, as a debugger or a system under load stops it.
    std::vector<HANDLE> stopped;
    {
        UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
        THREADENTRY32 entry = {};
        entry.dwSize = sizeof entry;
        for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
            if (entry.th32OwnerProcessID != hostId) continue;
            HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
            if (thread && SuspendThread(thread) != static_cast<DWORD>(-1)) stopped.push_back(thread);
        }
    }
    ASSERT_FALSE(stopped.empty());
    const HANDLE secondThread = startSuspended(POINT{300, 500});
    ResumeThread(secondThread);
    CloseHandle(secondThread);
    // Longer than any time limit a hand-over might have had: the second
    // process must neither host its pin nor give up.
    EXPECT_FALSE(waitUntil([] { return visiblePins().size() > 1 || windowsOfClass("ZelvikPinHost").size() > 1; },
                           7000))
        << "a second host while the first was stopped";
    EXPECT_EQ(WaitForSingleObject(processes_.back(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the pin was dropped";
    for (HANDLE thread : stopped) {
        ResumeThread(thread);
        CloseHandle(thread);
    }
    ASSERT_TRUE(waitUntil([] { return visiblePins().size() == 2; }, 20000));
    for (HWND pinned : visiblePins()) EXPECT_EQ(windowProcessId(pinned), hostId);
    EXPECT_EQ(WaitForSingleObject(processes_.back(), 10000), WAIT_OBJECT_0) << "the handing process runs on";
    closeAllFrom(first);
}

}  // namespace
