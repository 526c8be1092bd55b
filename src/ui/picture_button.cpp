#include "ui/picture_button.h"

#include <windowsx.h>

#include "ui/event_raising.h"

namespace {

// Repaints at once, and only when the state really changes.
void setDrawState(ControlInstance& button, PictureButtonState drawState) {
    if (button.drawState == drawState) return;
    button.drawState = drawState;
    InvalidateRect(button.hwnd, nullptr, FALSE);
    UpdateWindow(button.hwnd);
}

bool insideClient(HWND hwnd, POINT point) {
    RECT client;
    GetClientRect(hwnd, &client);
    return PtInRect(&client, point) != 0;
}

// Over the button: it is the window under the pointer, or there is none and
// the point lies within the client rectangle.
bool pointerOver(HWND hwnd, POINT point) {
    POINT screen = point;
    ClientToScreen(hwnd, &screen);
    const HWND under = WindowFromPoint(screen);
    return under == hwnd || (under == nullptr && insideClient(hwnd, point));
}

// The capture taken on hover brings no moves while the pointer is over
// another program's window and no mouse button is held, so it cannot see
// the pointer leave across the window's edge or by a jump: ask for a
// WM_MOUSELEAVE as well.
void notifyLeave(HWND hwnd) {
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
}

bool cursorOver(HWND hwnd) {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return false;
    ScreenToClient(hwnd, &cursor);
    return pointerOver(hwnd, cursor);
}

}  // namespace

// A push button: the click is decided by where the button is released.
bool handlePictureButtonMouse(ControlInstance& button, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = button.hwnd;
    const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const bool enabled = IsWindowEnabled(hwnd) != 0;
    // A drag of the window owns the mouse until its release, as the system's
    // move loop does under Windows: a tab that the pointer crosses or ends
    // over neither lights nor clicks.
    if (windowLayer().beingDragged && (message == WM_MOUSEMOVE || message == WM_LBUTTONUP)) return true;
    switch (message) {
    case WM_LBUTTONDOWN:
        if (insideClient(hwnd, point) && enabled) {
            setDrawState(button, PictureButtonState::Pressed);
            if (GetCapture() != hwnd) SetCapture(hwnd);
        }
        return true;
    case WM_MOUSEMOVE:
        if (!enabled) {
            if (GetCapture() == hwnd) ReleaseCapture();
            return true;
        }
        if (pointerOver(hwnd, point)) {
            // Capturing on hover lets the button see the pointer leave.
            if (GetCapture() != hwnd) SetCapture(hwnd);
            notifyLeave(hwnd);
            const bool held = (wParam & MK_LBUTTON) != 0;
            setDrawState(button, held ? PictureButtonState::Pressed : PictureButtonState::Hover);
        } else {
            if (!(wParam & MK_LBUTTON) && GetCapture() == hwnd) ReleaseCapture();
            setDrawState(button, PictureButtonState::Normal);
        }
        return true;
    case WM_CAPTURECHANGED:
        // Another window took the mouse (a menu, a drag, the system): the
        // button no longer sees the pointer, so it must not stay lit.
        if (reinterpret_cast<HWND>(lParam) != hwnd) setDrawState(button, PictureButtonState::Normal);
        return true;
    case WM_MOUSELEAVE:
        // Held down, the capture still brings every move. A leave reported
        // while the pointer is back over the button is stale.
        if (button.drawState == PictureButtonState::Pressed || cursorOver(hwnd)) return true;
        if (GetCapture() == hwnd) ReleaseCapture();
        setDrawState(button, PictureButtonState::Normal);
        return true;
    case WM_LBUTTONUP:
        ReleaseCapture();
        if (insideClient(hwnd, point) && enabled) {
            setDrawState(button, PictureButtonState::Normal);
            raisePlain(button.description->events.clicked);
        }
        return true;
    default:
        return false;
    }
}
