#pragma once
#include <windows.h>

#include "base/exit_codes.h"
#include "base/key_table.h"
#include "base/picture.h"
#include "base/wheel_notches.h"
#include "win32/gdi.h"

// The long picture in a window of its own that fits it to the screen and
// scrolls: Enter or Ctrl+C copies it, Ctrl+S saves it, F3 pins it, Esc
// drops it, as a status line under the picture says. A note (why the
// picture is not the whole content) is its title.
class LongView {
public:
    LongView(const Picture& picture, Point place, int jpegQuality);
    LongView(const LongView&) = delete;
    LongView& operator=(const LongView&) = delete;

    // Shows the window, with the keyboard; false when it cannot be made. A
    // note (why the picture is not the whole content) takes the title's
    // place: a message box of its own would take the keyboard, and the
    // window manager need not give it back.
    bool show(const wchar_t* note);
    // Runs until the picture is dropped (EXIT_CANCELLED) or taken
    // (takenExitCode: 8 for a picture that is not the whole content).
    int run(int takenExitCode);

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

    const Picture& picture_;
    Point place_;
    int jpegQuality_;
    HWND window_ = nullptr;
    HWND keys_ = nullptr;  // the status line
    UniqueFont keysFont_;
    int keysHeight_ = 0;
    int top_ = 0;   // the picture's row at the window's top
    int page_ = 1;  // rows the window shows
    WheelNotches wheel_;
    int exitCode_ = EXIT_CANCELLED;
    int takenExitCode_ = EXIT_TAKEN;
    bool done_ = false;
};

// The keys of the long capture's window.
extern const KeyRow LONG_VIEW_KEYS[];
