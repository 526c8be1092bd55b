#pragma once
#include <windows.h>

#include "base/exit_codes.h"
#include "base/picture.h"

// The long picture in a window of its own that fits it to the screen and
// scrolls: Enter or Ctrl+C copies it, Ctrl+S saves it, F3 pins it, Esc
// drops it. A note (the length limit reached) shows over it at the start.
class LongView {
public:
    LongView(const Picture& picture, Point place, int jpegQuality);
    LongView(const LongView&) = delete;
    LongView& operator=(const LongView&) = delete;

    // Shows the window and runs until the picture is taken or dropped;
    // returns the exit code.
    int run(const wchar_t* note);

private:
    template <typename Owner>
    friend LRESULT CALLBACK ownerWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void onKey(unsigned virtualKey);
    void onPaint();
    void scrollTo(int top);
    void layOut();
    void copy();
    void save();
    void pin();
    void finish(int exitCode);
    void showMessage(const wchar_t* text, UINT icon);

    const Picture& picture_;
    Point place_;
    int jpegQuality_;
    HWND window_ = nullptr;
    int top_ = 0;   // the picture's row at the window's top
    int page_ = 1;  // rows the window shows
    int wheelRest_ = 0;
    int exitCode_ = EXIT_CANCELLED;
    bool done_ = false;
};
