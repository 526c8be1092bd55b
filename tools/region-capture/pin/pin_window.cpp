#include "pin/pin_window.h"

#include "pin/pin_zoom.h"
#include "base/resource.h"
#include "win32/window_proc.h"

namespace {
constexpr DWORD PIN_STYLE = WS_POPUP;
constexpr DWORD PIN_EX_STYLE = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
}  // namespace

int PinWindow::openPins_ = 0;

bool PinWindow::show(Point place) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    if (!GetClassInfoW(instance, CLASS_NAME, &windowClass)) {
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = ownerWindowProc<PinWindow>;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_REGION_CAPTURE));
        windowClass.lpszClassName = CLASS_NAME;
        if (!RegisterClassW(&windowClass)) return false;
    }
    if (!CreateWindowExW(PIN_EX_STYLE, CLASS_NAME, L"", PIN_STYLE, 0, 0, 0, 0, nullptr, nullptr, instance, this))
        return false;
    ++openPins_;
    placeClient(boxOfSize(place.x, place.y, picture_.width(), picture_.height()));
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
    return true;
}

void PinWindow::runUntilAllClosed() {
    MSG message;
    while (openPins_ > 0 && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT PinWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: onPaint(); return 0;
    case WM_ERASEBKGND: return 1;
    // The whole picture is a caption: the system moves the pin with the mouse.
    case WM_NCHITTEST: return HTCAPTION;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_SIZEALL)); return TRUE;
    case WM_NCLBUTTONDBLCLK: DestroyWindow(window_); return 0;
    case WM_MOUSEWHEEL: onWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_KEYDOWN: onKeyDown(static_cast<unsigned>(wParam)); return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        if (--openPins_ == 0) PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

Box PinWindow::clientOnScreen() const {
    RECT client;
    GetClientRect(window_, &client);
    POINT topLeft = {0, 0};
    ClientToScreen(window_, &topLeft);
    return boxOfSize(topLeft.x, topLeft.y, client.right, client.bottom);
}

void PinWindow::placeClient(const Box& client) {
    RECT rect = {client.left, client.top, client.right, client.bottom};
    AdjustWindowRectEx(&rect, PIN_STYLE, FALSE, PIN_EX_STYLE);
    SetWindowPos(window_, HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOACTIVATE);
}

void PinWindow::onPaint() {
    const PaintScope paint(window_);
    const HDC dc = paint.dc();
    RECT client;
    GetClientRect(window_, &client);
    if (zoom_ == PIN_FULL_SIZE) {
        BitBlt(dc, 0, 0, picture_.width(), picture_.height(), picture_.dc(), 0, 0, SRCCOPY);
    } else {
        // Smaller: averaged, so that fine lines do not vanish; larger: plain pixels.
        SetStretchBltMode(dc, zoom_ < PIN_FULL_SIZE ? HALFTONE : COLORONCOLOR);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, client.right, client.bottom, picture_.dc(), 0, 0, picture_.width(), picture_.height(),
                   SRCCOPY);
    }
}

void PinWindow::onWheel(int delta) {
    wheelRest_ += delta;
    const int steps = wheelRest_ / WHEEL_DELTA;
    if (steps == 0) return;
    wheelRest_ -= steps * WHEEL_DELTA;
    const int zoom = steppedZoom(zoom_, steps);
    if (zoom == zoom_) return;
    POINT cursor;
    GetCursorPos(&cursor);
    const Box client = clientOnScreen();
    zoom_ = zoom;
    placeClient(zoomedClient(client, Point{cursor.x, cursor.y}, picture_.width(), picture_.height(), zoom_));
    InvalidateRect(window_, nullptr, FALSE);
}

void PinWindow::onKeyDown(unsigned virtualKey) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (virtualKey == VK_ESCAPE) {
        DestroyWindow(window_);
    } else if (ctrl && virtualKey == 'C') {
        if (commands_.copy) commands_.copy(window_, picture_);
    } else if (ctrl && virtualKey == 'S') {
        if (commands_.save) commands_.save(window_, picture_);
    }
}
