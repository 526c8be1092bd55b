#pragma once
#include <windows.h>

#include "base/picture.h"

// What a pin's keys do with its picture; the caller decides how to copy and save.
struct PinCommands {
    void (*copy)(HWND owner, const Picture& picture);
    void (*save)(HWND owner, const Picture& picture);
};

// A picture floating over everything at its place on the screen, its client
// area exactly the picture at 100 %. A drag moves it, the wheel zooms it,
// Ctrl+C and Ctrl+S copy and save it, Esc or a double-click closes it.
class PinWindow {
public:
    static constexpr const wchar_t* CLASS_NAME = L"ZelvikPin";

    PinWindow(Picture& picture, const PinCommands& commands) : picture_(picture), commands_(commands) {}
    PinWindow(const PinWindow&) = delete;
    PinWindow& operator=(const PinWindow&) = delete;

    // Shows the pin with the picture's top-left at place (screen coordinates).
    bool show(Point place);
    // Runs the messages until the last pin of the process has closed.
    static void runUntilAllClosed();

private:
    template <typename Owner>
    friend LRESULT CALLBACK ownerWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();
    void onWheel(int delta);
    void onKeyDown(unsigned virtualKey);
    // Places the window so that its client area is the box (screen coordinates).
    void placeClient(const Box& client);
    Box clientOnScreen() const;

    static int openPins_;
    Picture& picture_;
    const PinCommands& commands_;
    HWND window_ = nullptr;
    int zoom_ = 100;
    int wheelRest_ = 0;
};
