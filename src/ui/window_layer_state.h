#pragma once
// Internal to the window layer: the live windows behind the description,
// shared by the layer's files.
#include <windows.h>
#include <cstdint>

#include "ui/window_description.h"
#include "win32/gdi.h"

// What a picture button shows; also the index of its picture.
enum class PictureButtonState : uint8_t { Normal, Hover, Pressed };

struct ControlInstance {
    const ControlDescription* description = nullptr;
    HWND hwnd = nullptr;
    PictureButtonState drawState = PictureButtonState::Normal;  // picture buttons
    UniqueFont font;             // system BUTTON controls keep theirs for life
    UniqueBitmap pictures[3];    // picture buttons, by PictureButtonState
    UniqueIcon icon;             // picture box
    WNDPROC systemProc = nullptr;  // the BUTTON class procedure we forward to
};

struct MainWindowState {
    const WindowDescription* description = nullptr;
    HWND hwnd = nullptr;
    bool pendingDestroy = false;
    // The system moves the window with the mouse (a drag begun on a passive
    // point): until it lets go, the mouse belongs to the move, not to a control.
    bool beingDragged = false;
    int32_t windowPosition = WindowCentred;
    UniqueIcon bigIcon;
    UniqueIcon smallIcon;
    ControlInstance controls[MAX_CONTROLS];  // in description order
    int controlCount = 0;
    ControlInstance* begin() { return controls; }
    ControlInstance* end() { return controls + controlCount; }
    bool ending = false;  // endProgram has begun, or start-up failed: no more events
};

// The one main window of the process.
MainWindowState& windowLayer();

// The control whose window is hwnd, or null.
ControlInstance* findControl(HWND hwnd);
