#pragma once
#include <windows.h>

#include "cli/command_line.h"
#include "base/exit_codes.h"
#include "capture/frame.h"
#include "capture/frame_painting.h"
#include "edit/overlay_editing.h"
#include "base/picture.h"
#include "capture/selection.h"
#include "capture/window_finder.h"

// The borderless topmost window over the whole virtual screen where the
// user chooses what to take.
class Overlay {
public:
    Overlay(const Picture& frozen, Picture& back, const Box& virtualScreen, const WindowFinder& windows,
            const Options& options);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Makes the overlay's window; false when it cannot be made.
    bool create();
    // Shows the overlay and runs until the user takes or cancels; returns the exit code.
    int run();

private:
    template <typename Owner>
    friend LRESULT CALLBACK ownerWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void onMouseMove(Point p);
    void onButtonDown(Point p);
    void onButtonUp(Point p);
    void onDoubleClick(Point p);
    void onKeyDown(unsigned virtualKey);
    void onCharacter(wchar_t c);
    void onWheel(int delta);
    void onPaint();
    bool onSetCursor();

    void take();
    void saveWithDialog();
    // What the editor asked for: copy, save, pin or pick a colour.
    void perform(EditorRequest request);
    void pin();
    // S: the window under the selection scrolled and taken whole.
    void longCapture();
    void pickColour();
    bool saveTo(const wchar_t* path);
    void comeForward();
    void cancel();
    void finish(int exitCode);
    void showMessage(const wchar_t* text, UINT icon);

    Point clampedToCanvas(Point p) const;
    Box hoveredWindow() const;
    Frame currentFrame();
    // Repaints what changed between the frame on screen and the current one.
    void refresh();

    const Picture& frozen_;
    FramePainter painter_;
    Box virtualScreen_;
    Box canvas_;
    const WindowFinder& windows_;
    const Options& options_;
    Selection selection_;
    OverlayEditing editing_;
    Point pointer_{0, 0};
    bool takeOnRelease_ = false;
    HWND window_ = nullptr;
    int exitCode_ = EXIT_CANCELLED;
    Frame shown_ = {};  // what is on screen
    bool shownYet_ = false;
};
