#include "ui/window_procedures.h"

#include "platform/messages.h"
#include "ui/control_painting.h"
#include "ui/event_raising.h"
#include "ui/picture_button.h"
#include "ui/window_layer_state.h"

namespace {

// System BUTTON windows ask their container for colours: black text on button face.
LRESULT controlColours(HDC dc) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// A click of a system button arrives at its container as BN_CLICKED.
bool raiseButtonClicked(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED) return false;
    ControlInstance* control = findControl(reinterpret_cast<HWND>(lParam));
    if (control == nullptr) return false;
    raisePlain(control->description->events.clicked);
    return true;
}

// What a container answers for the system buttons in it: their clicks and
// their colours. True when the message was one of those; result is the answer.
bool answerAsContainer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (!raiseButtonClicked(wParam, lParam)) return false;
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        result = controlColours(reinterpret_cast<HDC>(wParam));
        return true;
    default:
        return false;
    }
}

}  // namespace

LRESULT CALLBACK mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MainWindowState& layer = windowLayer();
    switch (message) {
    case WM_DESTROY_REQUEST:
        if (hwnd == layer.hwnd && layer.pendingDestroy) {
            layer.pendingDestroy = false;
            DestroyWindow(hwnd);
        }
        return 0;
    case WM_DESTROY: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        if (hwnd == layer.hwnd) raisePlain(layer.description->willBeDestroyed);
        return result;
    }
    case WM_NCLBUTTONDOWN: {
        // The drag's move loop returns when the button is up. Under Wine with
        // a window manager it dispatches the mouse messages meanwhile, the
        // release included, to the control under the pointer.
        layer.beingDragged = hwnd == layer.hwnd;
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        layer.beingDragged = false;
        return result;
    }
    default:
        break;
    }
    LRESULT result = 0;
    if (answerAsContainer(message, wParam, lParam, result)) return result;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The group box and radio buttons keep the BUTTON class's behaviour; the group
// box additionally answers its radio buttons as their container.
LRESULT CALLBACK systemButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlInstance* control = findControl(hwnd);
    if (control == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (answerAsContainer(message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_ERASEBKGND:
        // A group box draws only its frame; its inside shows button face.
        if (control->description->kind == ControlKind::GroupBox) {
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        break;
    default:
        break;
    }
    return CallWindowProcA(control->systemProc, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlInstance* control = findControl(hwnd);
    if (control == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    const ControlDescription& description = *control->description;
    switch (message) {
    case WM_PAINT:
        paintControl(*control);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painting covers the whole control, or nothing for transparent labels
    case WM_SETCURSOR:
        if (description.handCursor && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
            return TRUE;
        }
        break;
    case WM_FEEDBACK:
        // The send returns once the handler has returned; the result is 0.
        raiseFeedback(description.events.feedback, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CAPTURECHANGED:
    case WM_MOUSELEAVE:
        if (description.kind == ControlKind::PictureButton &&
            handlePictureButtonMouse(*control, message, wParam, lParam))
            return 0;
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
