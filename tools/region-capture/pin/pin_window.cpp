#include "pin/pin_window.h"

#include <new>

#include "base/texts.h"
#include "pin/pin_handover.h"
#include "pin/pin_zoom.h"
#include "base/resource.h"
#include "win32/user_objects.h"
#include "win32/window_proc.h"

namespace {

// The frame around the picture: a dark line outside a white one.
constexpr int FRAME = 2;

// Where the pointer was when the message being handled was sent: a drag
// measured by it does not slip when the pointer has moved on since.
POINT messagePoint() {
    const DWORD place = GetMessagePos();
    return POINT{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
}

}  // namespace

const KeyRow PIN_KEYS[] = {
    {VK_ESCAPE, ANY_MODS, 0, PinWindow::CLOSE},
    {'C', CTRL | ANY_SHIFT, 0, PinWindow::COPY},
    {'S', CTRL | ANY_SHIFT, 0, PinWindow::SAVE},
    {},
};

int PinWindow::openPins_ = 0;

bool PinWindow::open(HANDLE section, HWND owner, const PinCommands& commands) {
    void* memory = HeapAlloc(GetProcessHeap(), 0, sizeof(PinWindow));
    if (!memory) return false;
    PinWindow* pin = new (memory) PinWindow(commands);
    ++pin->busy_;
    Point place{0, 0};
    const bool shown = readPinSection(section, pin->picture_, place) && pin->show(place, owner);
    pin->endBusy();
    return shown;
}

bool PinWindow::show(Point place, HWND owner) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    if (!GetClassInfoW(instance, CLASS_NAME, &windowClass)) {
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = ownerWindowProc<PinWindow>;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_REGION_CAPTURE));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_SIZEALL);
        windowClass.lpszClassName = CLASS_NAME;
        if (!RegisterClassW(&windowClass)) return false;
    }
    // Owned, not a tool window: window managers do not give a tool window the keyboard.
    if (!CreateWindowExW(WS_EX_TOPMOST, CLASS_NAME, L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr, instance, this))
        return false;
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
    case WM_NCCREATE: ++openPins_; break;
    case WM_PAINT: onPaint(); return 0;
    case WM_ERASEBKGND: return 1;
    // The frame is the non-client area, so that the client area stays the picture.
    case WM_NCCALCSIZE: InflateRect(reinterpret_cast<RECT*>(lParam), -FRAME, -FRAME); return 0;
    case WM_NCPAINT: paintFrame(); return 0;
    case WM_NCACTIVATE: paintFrame(); return TRUE;
    // The frame moves the pin as the picture does.
    case WM_NCHITTEST: return HTCLIENT;
    // The pin moves while the button is held, and only then: a click leaves it where it is.
    case WM_LBUTTONDOWN:
        dragFrom_ = messagePoint();
        GetWindowRect(window_, &dragStart_);
        SetCapture(window_);
        return 0;
    case WM_MOUSEMOVE:
        // A release that never reached us (the window manager may take it)
        // must not leave the pin glued to the pointer.
        if (GetCapture() == window_) {
            if (wParam & MK_LBUTTON) drag();
            else ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window_) {
            drag();
            ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK: perform(CLOSE); return 0;
    case WM_CONTEXTMENU: perform(MENU, lParam); return 0;
    case WM_MOUSEWHEEL: onWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_KEYDOWN: {
        const KeyRow* row = findKey(PIN_KEYS, static_cast<unsigned>(wParam), heldModsNow());
        perform(row ? static_cast<Command>(row->action) : NONE);
        return 0;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
        if (--openPins_ == 0) PostQuitMessage(0);
        ++busy_;
        endBusy();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

PinWindow::Command PinWindow::menuCommand(LPARAM place) {
    UniqueMenu menu(CreatePopupMenu());
    if (!menu.valid()) return NONE;
    // The items' texts follow one another, each ending with \0, in the order of the commands.
    const wchar_t* text = texts().pinMenu;
    for (int item = COPY; item <= CLOSE_ALL; ++item, text += lstrlenW(text) + 1) {
        if (item == CLOSE) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        const UINT state = item == FULL_SIZE && zoom_ == PIN_FULL_SIZE ? MF_GRAYED : MF_ENABLED;
        AppendMenuW(menu.get(), MF_STRING | state, item, text);
    }
    // From the keyboard (Shift+F10) the menu opens at the picture's corner.
    Point& at = menuAt_;
    at = Point{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
    if (place == -1) {
        const Box client = clientOnScreen();
        at = Point{client.left, client.top};
    }
    return static_cast<Command>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
}

void PinWindow::perform(Command command, LPARAM menuPlace) {
    ++busy_;
    if (command == MENU) command = menuCommand(menuPlace);
    if (!window_) command = NONE;  // closed while the menu was open
    switch (command) {
    case COPY: commands_.copy(window_, picture_); break;
    case SAVE: commands_.save(window_, picture_); break;
    // The point where the menu was opened stays where it is, as under the wheel.
    case FULL_SIZE: zoomTo(PIN_FULL_SIZE, menuAt_); break;
    case CLOSE: DestroyWindow(window_); break;
    // Destroying the owner destroys every pin it owns.
    case CLOSE_ALL: DestroyWindow(GetWindow(window_, GW_OWNER)); break;
    default: break;
    }
    endBusy();
}

void PinWindow::endBusy() {
    if (--busy_ > 0 || window_) return;
    this->~PinWindow();
    HeapFree(GetProcessHeap(), 0, this);
}

Box PinWindow::clientOnScreen() const {
    RECT client;
    GetClientRect(window_, &client);
    POINT topLeft = {0, 0};
    ClientToScreen(window_, &topLeft);
    return boxOfSize(topLeft.x, topLeft.y, client.right, client.bottom);
}

void PinWindow::placeClient(const Box& client) {
    SetWindowPos(window_, HWND_TOPMOST, client.left - FRAME, client.top - FRAME, client.width() + 2 * FRAME,
                 client.height() + 2 * FRAME, SWP_NOACTIVATE);
}

void PinWindow::drag() {
    const POINT cursor = messagePoint();
    SetWindowPos(window_, nullptr, dragStart_.left + cursor.x - dragFrom_.x, dragStart_.top + cursor.y - dragFrom_.y,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PinWindow::onPaint() {
    const PaintScope paint(window_);
    RECT client;
    GetClientRect(window_, &client);
    // Smaller: the averaged copy (HALFTONE stretching picks pixels under
    // Wine), so that fine lines fade rather than vanish; larger: plain pixels.
    const Picture& shown = shrunkZoom_ == zoom_ ? shrunk_ : picture_;
    SetStretchBltMode(paint.dc(), COLORONCOLOR);
    StretchBlt(paint.dc(), 0, 0, client.right, client.bottom, shown.dc(), 0, 0, shown.width(), shown.height(),
               SRCCOPY);
}

void PinWindow::paintFrame() {
    const WindowDc dc(window_, true);
    RECT rect;
    GetWindowRect(window_, &rect);
    OffsetRect(&rect, -rect.left, -rect.top);
    // One of the two lines stands out on any background.
    FrameRect(dc.get(), &rect, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
    InflateRect(&rect, -1, -1);
    FrameRect(dc.get(), &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

void PinWindow::zoomTo(int zoom, Point anchor) {
    if (zoom == zoom_) return;
    const Box client = clientOnScreen();
    zoom_ = zoom;
    const Box zoomed = zoomedClient(client, anchor, picture_.width(), picture_.height(), zoom_);
    shrunkZoom_ = 0;
    if (zoom_ < PIN_FULL_SIZE && shrunk_.create(zoomed.width(), zoomed.height())) {
        shrinkInto(picture_, shrunk_);
        shrunkZoom_ = zoom_;
    }
    placeClient(zoomed);
    InvalidateRect(window_, nullptr, FALSE);
}

void PinWindow::onWheel(int delta) {
    const int steps = wheel_.add(delta);
    if (steps == 0) return;
    POINT cursor;
    GetCursorPos(&cursor);
    zoomTo(steppedZoom(zoom_, steps), Point{cursor.x, cursor.y});
}
