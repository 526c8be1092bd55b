#pragma once
#include <windows.h>

#include "base/key_table.h"
#include "base/picture.h"
#include "base/wheel_notches.h"

// What a pin's keys do with its picture; the caller decides how to copy and save.
struct PinCommands {
    void (*copy)(HWND owner, const Picture& picture);
    void (*save)(HWND owner, const Picture& picture);
};

// A picture floating over everything at its place on the screen, its client
// area exactly the picture at 100 %, in a thin frame of a dark and a light
// line that shows it on any background and is no part of its picture. A drag
// moves it, the wheel zooms it, Ctrl+C and Ctrl+S copy and save it, Esc or a
// double-click closes it; a right-click offers a menu of all that, and of
// closing every pin of the process.
class PinWindow {
public:
    static constexpr const wchar_t* CLASS_NAME = L"ZelvikPin";

    // Shows the picture in the section (made by makePinSection) in a new pin
    // that takes the keyboard. Its owner keeps it off the taskbar, and
    // destroying the owner closes all its pins. The pin frees itself when
    // its window goes. False when the section holds no picture or no window
    // could be made.
    static bool open(HANDLE section, HWND owner, const PinCommands& commands);
    // Runs the messages until the last pin of the process has closed.
    static void runUntilAllClosed();
    static int openPins() { return openPins_; }

    // What a key or the menu asks of a pin; PIN_KEYS holds the keys'.
    enum Command { NONE, COPY, SAVE, FULL_SIZE, CLOSE, CLOSE_ALL, MENU };

private:
    explicit PinWindow(const PinCommands& commands) : commands_(commands) {}
    PinWindow(const PinWindow&) = delete;
    PinWindow& operator=(const PinWindow&) = delete;

    template <typename Owner>
    friend LRESULT CALLBACK ownerWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool show(Point place, HWND owner);
    void onPaint();
    void paintFrame();
    void drag();
    void zoomTo(int zoom, Point anchor);
    void onWheel(int delta);
    // Shows the menu at the place a WM_CONTEXTMENU gives, -1 for the keyboard's.
    Command menuCommand(LPARAM place);
    void perform(Command command, LPARAM menuPlace = -1);
    // Ends a command, freeing the pin when it is the last and the window has gone.
    void endBusy();
    // Places the window so that its client area is the box (screen coordinates).
    void placeClient(const Box& client);
    Box clientOnScreen() const;

    static int openPins_;
    Picture picture_;
    Picture shrunk_;       // the picture averaged down to a zoom below 100 %
    int shrunkZoom_ = 0;   // the zoom shrunk_ holds, 0 for none
    const PinCommands& commands_;
    HWND window_ = nullptr;
    int zoom_ = 100;
    WheelNotches wheel_;
    Point menuAt_{0, 0};  // where the menu opened: "100 %" keeps that point fixed
    // Commands that are running: a dialog's modal loop may see the pin
    // closed, and the pin is freed only once they have returned.
    int busy_ = 0;
    POINT dragFrom_ = {};
    RECT dragStart_ = {};
};

// A pin's keys.
extern const KeyRow PIN_KEYS[];
