#include "support/input.h"

#include <string>

#include "support/handles.h"
#include "support/waiting.h"

namespace {

INPUT keyInput(WORD virtualKey, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void sendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dx = dx;
    input.mi.dy = dy;
    SendInput(1, &input, sizeof input);
}

// Absolute input runs from 0 to 65535 over the virtual screen; rounded up,
// so that scaling back lands on the very pixel.
LONG normalised(int value, int origin, int extent) {
    return static_cast<LONG>((static_cast<long long>(value - origin) * 65536 + extent - 1) / extent);
}

bool leftHeld() { return GetAsyncKeyState(VK_LBUTTON) < 0; }

// The key's name for xdotool; empty for a key without one here.
std::string xKeyName(WORD key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key));
    switch (key) {
    case VK_SHIFT: return "shift";
    case VK_CONTROL: return "ctrl";
    case VK_MENU: return "alt";
    case VK_ESCAPE: return "Escape";
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_UP: return "Up";
    case VK_DOWN: return "Down";
    default: return "";
    }
}

// Watches a chord given at the X level pass a low-level keyboard hook: once
// an event has passed it, Wine has queued it, and input sent later comes
// after it. The hook runs on a thread of its own, which waits for messages as
// a hook's thread must.
class ChordWatch {
public:
    ChordWatch(WORD modifier, WORD key) {
        modifier_ = modifier;
        key_ = key;
        ready_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        pressed_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        released_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        thread_.reset(CreateThread(nullptr, 0, threadMain, this, 0, &threadId_));
        if (thread_) WaitForSingleObject(ready_.get(), 10000);
    }
    ~ChordWatch() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_.get(), 10000);
    }
    ChordWatch(const ChordWatch&) = delete;
    ChordWatch& operator=(const ChordWatch&) = delete;
    // The key went down.
    bool keyPressed() const { return WaitForSingleObject(pressed_.get(), 0) == WAIT_OBJECT_0; }
    // The modifier came up: the whole chord is queued.
    bool modifierReleased() const { return WaitForSingleObject(released_.get(), 0) == WAIT_OBJECT_0; }

private:
    // The hook names a modifier by its side (VK_LCONTROL).
    static bool isModifier(DWORD vk) {
        switch (modifier_) {
        case VK_SHIFT: return vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT;
        case VK_CONTROL: return vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL;
        case VK_MENU: return vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
        default: return vk == modifier_;
        }
    }
    static LRESULT CALLBACK seeKey(int code, WPARAM wParam, LPARAM lParam) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (code == HC_ACTION && !(info->flags & LLKHF_INJECTED)) {
            const bool up = (info->flags & LLKHF_UP) != 0;
            if (!up && info->vkCode == key_) SetEvent(pressedSignal_);
            if (up && isModifier(info->vkCode)) SetEvent(releasedSignal_);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static DWORD WINAPI threadMain(void* self) {
        auto* watch = static_cast<ChordWatch*>(self);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here
        pressedSignal_ = watch->pressed_.get();
        releasedSignal_ = watch->released_.get();
        const HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, seeKey, GetModuleHandleA(nullptr), 0);
        SetEvent(watch->ready_.get());
        while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        if (hook) UnhookWindowsHookEx(hook);
        return 0;
    }
    static WORD modifier_, key_;
    static HANDLE pressedSignal_, releasedSignal_;
    UniqueHandle ready_, pressed_, released_, thread_;
    DWORD threadId_ = 0;
};
WORD ChordWatch::modifier_ = 0;
WORD ChordWatch::key_ = 0;
HANDLE ChordWatch::pressedSignal_ = nullptr;
HANDLE ChordWatch::releasedSignal_ = nullptr;

}  // namespace

// Wine starts a Unix program like any other but cannot wait for its end, so
// callers wait for its effect instead.
void runUnixProgram(const std::string& program, const std::string& arguments) {
    std::string commandLine = program + " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return;
    // For a Unix program Wine gives no process handle, and the thread's is a
    // value left over that may be a live handle of this process (an event
    // the caller waits on): it is not closed.
    if (!started.hProcess) return;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

void xdotool(const std::string& arguments) { runUnixProgram(ZELVIK_XDOTOOL, arguments); }

void pressKey(WORD virtualKey) {
    INPUT inputs[] = {keyInput(virtualKey, false), keyInput(virtualKey, true)};
    SendInput(2, inputs, sizeof(INPUT));
}

void sendKey(WORD virtualKey, bool up) {
    INPUT input = keyInput(virtualKey, up);
    SendInput(1, &input, sizeof input);
}

bool pressChord(WORD modifier, WORD key, Input input) {
    if (input == Input::X) {
        // xdotool gives the modifier down, the key, then the modifier up.
        // A chord that ends its window (Ctrl+C copies and ends the tool) is
        // done once its key went down and the window is gone: the rest of the
        // chord then reaches no window.
        const HWND target = GetForegroundWindow();
        const ChordWatch watch(modifier, key);
        xdotool("key " + xKeyName(modifier) + "+" + xKeyName(key));
        return waitUntil([&] { return watch.modifierReleased() || (watch.keyPressed() && !IsWindow(target)); });
    }
    INPUT inputs[] = {keyInput(modifier, false), keyInput(key, false), keyInput(key, true),
                      keyInput(modifier, true)};
    SendInput(4, inputs, sizeof(INPUT));
    return true;
}

void sendMouseAt(DWORD buttons, POINT screen) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    sendMouse(buttons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK,
              normalised(screen.x, left, width), normalised(screen.y, top, height));
}

bool moveMouseTo(POINT screen, Input input) {
    if (input == Input::X) {
        xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y));
    } else {
        sendMouseAt(0, screen);
    }
    return waitUntil([&] {
        POINT at;
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
    }, 5000);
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

void clickAt(POINT screen) {
    moveMouseTo(screen);
    pressLeft();
    releaseLeft();
}

void rightClickAt(POINT screen) {
    moveMouseTo(screen);
    sendMouse(MOUSEEVENTF_RIGHTDOWN);
    sendMouse(MOUSEEVENTF_RIGHTUP);
}

void dragMouse(POINT from, POINT to, Input input) {
    moveMouseTo(from, input);
    pressLeft(input);
    moveMouseTo({(from.x + to.x) / 2, (from.y + to.y) / 2}, input);
    moveMouseTo(to, input);
    releaseLeft(input);
}

void flingMouse(POINT from, POINT to) {
    auto at = [](POINT point) { return std::to_string(point.x) + " " + std::to_string(point.y); };
    const POINT last = {to.x + 1, to.y};
    xdotool("mousemove " + at(from) + " mousedown 1 mousemove " + at({(from.x + to.x) / 2, (from.y + to.y) / 2}) +
            " mousemove " + at(to) + " mouseup 1 mousemove " + at(last));
    // One xdotool run acts in order: the pointer's last stop comes after the release.
    waitUntil([&] {
        POINT cursor;
        return GetCursorPos(&cursor) && cursor.x == last.x && cursor.y == last.y;
    }, 5000);
}

void parkPointer() { moveMouseTo({1000, 740}); }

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
