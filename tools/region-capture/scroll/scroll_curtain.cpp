#include "scroll/scroll_curtain.h"

namespace {
const wchar_t CURTAIN_CLASS[] = L"ZelvikScrollCurtain";
constexpr int FRAME_THICKNESS = 2;
constexpr COLORREF FRAME_COLOUR = RGB(0, 120, 215);
}  // namespace

ScrollCurtain::ScrollCurtain(const Box& region, const Box& screen, const Picture& shown)
    : region_(region), screen_(screen), shown_(shown), frame_(CreateSolidBrush(FRAME_COLOUR)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW curtainClass = {};
    curtainClass.lpfnWndProc = procedure;
    curtainClass.hInstance = instance;
    curtainClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    curtainClass.lpszClassName = CURTAIN_CLASS;
    RegisterClassW(&curtainClass);
    const Box pieces[4] = {
        {screen.left, screen.top, screen.right, region.top},
        {screen.left, region.bottom, screen.right, screen.bottom},
        {screen.left, region.top, region.left, region.bottom},
        {region.right, region.top, screen.right, region.bottom},
    };
    const DWORD style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    for (int i = 0; i < 4; ++i) {
        const Box& p = pieces[i];
        if (p.width() <= 0 || p.height() <= 0) continue;
        pieces_[i] = CreateWindowExW(style, CURTAIN_CLASS, nullptr, WS_POPUP, p.left, p.top, p.width(), p.height(),
                                     nullptr, nullptr, instance, this);
        if (pieces_[i]) ShowWindow(pieces_[i], SW_SHOWNOACTIVATE);
    }
    for (HWND piece : pieces_)
        if (piece) UpdateWindow(piece);
}

void ScrollCurtain::close() {
    for (HWND& piece : pieces_) {
        if (piece) DestroyWindow(piece);
        piece = nullptr;
    }
    UnregisterClassW(CURTAIN_CLASS, GetModuleHandleW(nullptr));
}

LRESULT CALLBACK ScrollCurtain::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    const auto* curtain = reinterpret_cast<const ScrollCurtain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
        if (curtain) {
            curtain->paint(window);
            return 0;
        }
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ScrollCurtain::paint(HWND piece) const {
    const PaintScope paint(piece);
    RECT place;
    GetWindowRect(piece, &place);
    BitBlt(paint.dc(), 0, 0, place.right - place.left, place.bottom - place.top, shown_.dc(),
           place.left - screen_.left, place.top - screen_.top, SRCCOPY);
    // The frame's four strips, as far as they fall on this piece.
    const int t = FRAME_THICKNESS;
    const Box strips[4] = {
        {region_.left - t, region_.top - t, region_.right + t, region_.top},
        {region_.left - t, region_.bottom, region_.right + t, region_.bottom + t},
        {region_.left - t, region_.top, region_.left, region_.bottom},
        {region_.right, region_.top, region_.right + t, region_.bottom},
    };
    for (const Box& s : strips) {
        const RECT strip = {s.left - place.left, s.top - place.top, s.right - place.left, s.bottom - place.top};
        FillRect(paint.dc(), &strip, frame_.get());
    }
}

void dimPicture(const Picture& from, Picture& into) {
    const size_t count = static_cast<size_t>(from.width()) * from.height();
    const unsigned* pixels = from.row(0);
    unsigned* dimmed = into.row(0);
    for (size_t i = 0; i < count; ++i) dimmed[i] = (pixels[i] >> 1) & 0x7F7F7F;
}
