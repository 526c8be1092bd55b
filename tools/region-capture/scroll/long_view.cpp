#include "scroll/long_view.h"

#include <stddef.h>

#include "base/texts.h"
#include "output/whole_picture.h"
#include "pin/pin_handover.h"
#include "scroll/scroll_texts.h"
#include "win32/gdi.h"
#include "win32/window_proc.h"

namespace {
const wchar_t VIEW_CLASS[] = L"ZelvikLongView";
constexpr int LINE = 40;  // rows per arrow key or scroll-bar arrow
constexpr int STATUS_MARGIN = 3;  // around the status line's text
constexpr DWORD VIEW_STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VSCROLL;

enum ViewKey : unsigned char { COPY, SAVE, PIN, DROP, LINE_UP, LINE_DOWN, PAGE_UP, PAGE_DOWN };

// A font as the system describes one of its own: CreateFontW, which the tool
// imports anyway, rather than CreateFontIndirectW.
UniqueFont fontLike(const LOGFONTW& look) {
    return UniqueFont(CreateFontW(look.lfHeight, 0, 0, 0, look.lfWeight, look.lfItalic, 0, 0, look.lfCharSet, 0, 0, 0,
                                  0, look.lfFaceName));
}

// The size of a line of text in a font.
RECT lineSize(const wchar_t* text, HFONT font) {
    RECT size = {0, 0, 0, 0};
    const WindowDc screen(nullptr);
    const ScopedSelect selected(screen.get(), font);
    DrawTextW(screen.get(), text, -1, &size, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return size;
}
}  // namespace

const KeyRow LONG_VIEW_KEYS[] = {
    {VK_RETURN, ANY_MODS, 0, COPY},
    {'C', CTRL | ANY_SHIFT, 0, COPY},
    {'S', CTRL | ANY_SHIFT, 0, SAVE},
    {VK_F3, ANY_MODS, 0, PIN},
    {VK_ESCAPE, ANY_MODS, 0, DROP},
    {VK_UP, ANY_MODS, 0, LINE_UP},
    {VK_DOWN, ANY_MODS, 0, LINE_DOWN},
    {VK_PRIOR, ANY_MODS, 0, PAGE_UP},
    {VK_NEXT, ANY_MODS, 0, PAGE_DOWN},
    {},
};

LongView::LongView(const Picture& picture, Point place, int jpegQuality)
    : picture_(picture), place_(place), jpegQuality_(jpegQuality) {}

bool LongView::show(const wchar_t* note) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW viewClass = {};
    viewClass.lpfnWndProc = ownerWindowProc<LongView>;
    viewClass.hInstance = instance;
    viewClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Beside a picture narrower than the window.
    viewClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    viewClass.lpszClassName = VIEW_CLASS;
    RegisterClassW(&viewClass);
    // As wide as the picture, or as the title with the frame's buttons or the
    // status line where wider: neither is ever cut.
    const wchar_t* title = note && *note ? note : texts().longViewTitle;
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);  // as XP knows it
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    RECT outer = lineSize(title, fontLike(metrics.lfCaptionFont).get());
    keysFont_ = fontLike(metrics.lfStatusFont);
    const RECT keys = lineSize(texts().longViewKeys, keysFont_.get());
    outer.right += 4 * GetSystemMetrics(SM_CXSIZE);
    keysHeight_ = keys.bottom + 2 * STATUS_MARGIN;
    if (outer.right < keys.right + 2 * STATUS_MARGIN) outer.right = keys.right + 2 * STATUS_MARGIN;
    if (outer.right < picture_.width()) outer.right = picture_.width();
    outer.bottom = picture_.height() + keysHeight_;
    // As tall as the picture where the work area allows.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    AdjustWindowRectEx(&outer, VIEW_STYLE, FALSE, WS_EX_TOPMOST);
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    int width = outer.right - outer.left + scrollBar, height = outer.bottom - outer.top;
    if (width > work.right - work.left) width = work.right - work.left;
    if (height > work.bottom - work.top) height = work.bottom - work.top;
    int x = place_.x, y = work.top;
    if (x + width > work.right) x = work.right - width;
    if (x < work.left) x = work.left;
    window_ = CreateWindowExW(WS_EX_TOPMOST, VIEW_CLASS, title, VIEW_STYLE, x, y, width, height, nullptr, nullptr,
                              instance, this);
    if (!window_) return false;
    keys_ = CreateWindowExW(0, L"STATIC", texts().longViewKeys, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_NOPREFIX,
                            0, 0, 0, 0, window_, nullptr, instance, nullptr);
    SendMessageW(keys_, WM_SETFONT, reinterpret_cast<WPARAM>(keysFont_.get()), FALSE);
    layOut();
    ShowWindow(window_, SW_SHOW);
    // The keyboard comes here, not to the window that was scrolled.
    SetForegroundWindow(window_);
    SetFocus(window_);
    return true;
}

int LongView::run(int takenExitCode) {
    takenExitCode_ = takenExitCode;
    MSG message;
    while (!done_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    UnregisterClassW(VIEW_CLASS, GetModuleHandleW(nullptr));
    return exitCode_;
}

LRESULT LongView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN: onKey(static_cast<unsigned>(wParam)); return 0;
    case WM_MOUSEWHEEL:
        scrollTo(top_ - wheel_.add(GET_WHEEL_DELTA_WPARAM(wParam)) * 3 * LINE);
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window_, SB_VERT, &info);
        switch (LOWORD(wParam)) {
        case SB_LINEUP: scrollTo(top_ - LINE); break;
        case SB_LINEDOWN: scrollTo(top_ + LINE); break;
        case SB_PAGEUP: scrollTo(top_ - page_); break;
        case SB_PAGEDOWN: scrollTo(top_ + page_); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: scrollTo(info.nTrackPos); break;
        }
        return 0;
    }
    case WM_SIZE: layOut(); return 0;
    case WM_PAINT: onPaint(); return 0;
    case WM_CLOSE: finish(EXIT_CANCELLED); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void LongView::onKey(unsigned virtualKey) {
    const KeyRow* row = findKey(LONG_VIEW_KEYS, virtualKey, heldModsNow());
    if (!row) return;
    switch (row->action) {
    case COPY: copy(); break;
    case SAVE: save(); break;
    case PIN: pin(); break;
    case DROP: finish(EXIT_CANCELLED); break;
    case LINE_UP: scrollTo(top_ - LINE); break;
    case LINE_DOWN: scrollTo(top_ + LINE); break;
    case PAGE_UP: scrollTo(top_ - page_); break;
    case PAGE_DOWN: scrollTo(top_ + page_); break;
    }
}

void LongView::layOut() {
    RECT client;
    GetClientRect(window_, &client);
    page_ = client.bottom - keysHeight_ > 0 ? client.bottom - keysHeight_ : 1;
    MoveWindow(keys_, STATUS_MARGIN, page_, client.right - STATUS_MARGIN, keysHeight_, TRUE);
    scrollTo(top_);
}

void LongView::scrollTo(int top) {
    const int last = picture_.height() > page_ ? picture_.height() - page_ : 0;
    top_ = top < 0 ? 0 : top > last ? last : top;
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, picture_.height() - 1,
                       static_cast<UINT>(page_), top_, 0};
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    InvalidateRect(window_, nullptr, TRUE);
}

void LongView::onPaint() {
    const PaintScope paint(window_);
    const int rows = picture_.height() - top_ < page_ ? picture_.height() - top_ : page_;
    BitBlt(paint.dc(), 0, 0, picture_.width(), rows, picture_.dc(), 0, top_, SRCCOPY);
}

void LongView::copy() {
    if (copyWholePicture(window_, picture_)) finish(takenExitCode_);
}

void LongView::save() {
    if (saveWholePicture(window_, picture_, jpegQuality_)) finish(takenExitCode_);
}

void LongView::pin() {
    if (pinBox(window_, picture_, Box{0, 0, picture_.width(), picture_.height()}, place_)) finish(takenExitCode_);
}

void LongView::finish(int exitCode) {
    exitCode_ = exitCode;
    done_ = true;
    DestroyWindow(window_);
}
