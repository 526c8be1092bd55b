#pragma once
#include <windows.h>

#include "base/exit_codes.h"
#include "capture/history_strip.h"
#include "capture/scene.h"
#include "capture/scene_painting.h"
#include "edit/overlay_editing.h"
#include "output/history_entries.h"
#include "base/picture.h"
#include "base/wide_text.h"
#include "capture/selection.h"
#include "capture/window_finder.h"
#include "win32/user_objects.h"

// What the command line asks of the overlay.
struct OverlaySettings {
    bool hasBox = false;               // a box chosen from the start, in screen pixels
    Box box{0, 0, 0, 0};
    const wchar_t* savePath = nullptr;  // taking saves there instead of copying
    int jpegQuality = 90;
};

// The borderless topmost window over the whole virtual screen where the
// user chooses what to take.
class Overlay {
public:
    Overlay(const Picture& frozen, Picture& back, const Box& virtualScreen, const WindowFinder& windows,
            const OverlaySettings& settings);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Makes the overlay's window; false when it cannot be made.
    bool create();
    // Shows the overlay and runs until the user takes or cancels; returns the exit code.
    int run();
    // Why saving to the settings' path failed, when run() returned EXIT_SAVE_FAILED.
    const wchar_t* failure() const { return failure_.text(); }
    // Whether the user asked for a long capture (S), and of which region of
    // the screen: it runs once the overlay has gone.
    // The overlay's window then stays on the screen, for the caller to
    // destroy once its long capture has the keyboard.
    HWND window() const { return window_; }
    bool longCaptureChosen(Box& region) const {
        region = longCaptureRegion_;
        return longCaptureChosen_;
    }
    // Once run() has returned: keeps the picture that was copied, saved or
    // pinned in the history.
    void keepTaken();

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

    // True with a selection to take; otherwise a beep.
    bool chosen();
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
    // H: the region of the last capture, or of the one before the last recalled.
    void recall();
    void showMessage(const wchar_t* text, UINT icon);
    // Shift+H: the history's strip over the monitor under the pointer; again, back to choosing.
    void toggleStrip();
    // While the strip shows, the keys and the mouse are its own: true when it took the message.
    bool stripInput(UINT message, WPARAM wParam, LPARAM lParam);
    void paintStrip();
    // What copy, save and pin take: the history's picture chosen in the
    // strip, or the selection as drawn; box is its part to take.
    const Picture& taken(Box& box);

    Point clampedToCanvas(Point p) const;
    Box hoveredWindow() const;
    Scene currentScene();
    // Repaints what changed between the scene on screen and the current one.
    void refresh();

    const Picture& frozen_;
    ScenePainter painter_;
    Box virtualScreen_;
    Box canvas_;
    const WindowFinder& windows_;
    const OverlaySettings& settings_;
    WideText failure_;
    Box longCaptureRegion_{0, 0, 0, 0};
    bool longCaptureChosen_ = false;
    Selection selection_;
    OverlayEditing editing_;
    Point pointer_{0, 0};
    bool takeOnRelease_ = false;
    bool inputMethodAllowed_ = false;
    HistoryStrip strip_{};  // zeroed: closed
    UniqueWindow owner_;  // hidden: keeps the overlay off the taskbar
    HWND window_ = nullptr;
    int exitCode_ = EXIT_CANCELLED;
    Scene shown_ = {};  // what is on screen: at first the dimmed picture alone
};
