#include "mouse.h"

#include <string>

#include "support/test_support.h"

namespace {

void sendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dx = dx;
    input.mi.dy = dy;
    SendInput(1, &input, sizeof input);
}

// Absolute input runs from 0 to 65535 over the primary screen.
LONG normalised(LONG value, int extent) { return (value * 65536 + extent - 1) / extent; }

void xdotool(const std::string& arguments) {
    ChildProcess command("/usr/bin/xdotool " + arguments);
    command.waitForExit(5000);
}

bool leftHeld() { return GetAsyncKeyState(VK_LBUTTON) < 0; }

}  // namespace

void moveMouseTo(POINT screen, Input input) {
    if (input == Input::X)
        xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y));
    else
        sendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, normalised(screen.x, GetSystemMetrics(SM_CXSCREEN)),
                  normalised(screen.y, GetSystemMetrics(SM_CYSCREEN)));
    waitUntil([&] {
        POINT at;
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
    }, 2000);
}

void pressLeft(Input input) {
    if (input == Input::X) {
        xdotool("mousedown 1");
        waitUntil(leftHeld, 2000);
    } else {
        sendMouse(MOUSEEVENTF_LEFTDOWN);
    }
}

void releaseLeft(Input input) {
    if (input == Input::X) {
        xdotool("mouseup 1");
        waitUntil([] { return !leftHeld(); }, 2000);
    } else {
        sendMouse(MOUSEEVENTF_LEFTUP);
    }
}

POINT onScreen(HWND window, int x, int y) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    return point;
}

POINT middleOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return onScreen(window, client.right / 2, client.bottom / 2);
}

void parkPointer() { moveMouseTo({1000, 740}); }
