#include "scrolling_window.h"

#include <vector>

#include "support/waiting.h"

namespace {
const char CLASS_NAME[] = "RegionCaptureScrolling";
constexpr UINT SECOND_STAGE_MS = 40;
}

uint32_t ScrollingWindow::contentColour(int x, int row) {
    if (row >= 400 && row < 460) return 0xFFFFFF;  // blank, longer than a notch
    // Six rows over and over, for longer than the window shows.
    if (row >= 700 && row < 1100) return (4000u + row % 6) << 12 | x;
    return static_cast<uint32_t>(row) << 12 | x;
}

uint32_t ScrollingWindow::colourAt(int x, int windowRow, int position) const {
    const uint32_t animation = quirks_.animatedContentMs ? static_cast<uint32_t>(frame_ % 200) << 4 : 0;
    if (windowRow < HEADER) {
        const uint32_t header = quirks_.animatedHeaderMs ? static_cast<uint32_t>(frame_ % 200) << 4 : 0;
        return ((3000u + windowRow) << 12 | x) ^ header ^ animation;
    }
    if (windowRow >= height_ - FOOTER) return ((3500u + windowRow) << 12 | x) ^ animation;
    const int row = windowRow - HEADER, band = height_ - HEADER - FOOTER;
    if (quirks_.scrollBar && x >= width_ - BAR) {
        if (row < BAR || row >= band - BAR) return (2000u + row) << 12 | x;  // the arrows
        const int track = band - 2 * BAR, thumb = track * band / CONTENT;
        const int thumbTop = BAR + position * (track - thumb) / lastPosition();
        return row >= thumbTop && row < thumbTop + thumb ? 0x808080 : 0xE8E8E8;
    }
    return contentColour(x, position + row) ^ animation;
}

ScrollingWindow::ScrollingWindow(int x, int y, int width, int height, const ScrollingQuirks& quirks)
    : x_(x), y_(y), width_(width), height_(height), quirks_(quirks) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = CLASS_NAME;
    RegisterClassA(&windowClass);
    window_.reset(CreateWindowExA(0, CLASS_NAME, "scrolling", WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), this));
    SetForegroundWindow(hwnd());
    UpdateWindow(hwnd());
    const UINT animation = quirks.animatedContentMs ? quirks.animatedContentMs : quirks.animatedHeaderMs;
    if (animation) SetTimer(hwnd(), 2, animation, nullptr);
    pumpMessages();
}

ScrollingWindow::~ScrollingWindow() {
    window_.reset();
    UnregisterClassA(CLASS_NAME, GetModuleHandleA(nullptr));
}

LRESULT CALLBACK ScrollingWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<ScrollingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && message == WM_PAINT) {
        const PaintScope paint(window);
        self->paint(paint.dc());
        return 0;
    }
    if (self && (message == WM_KEYDOWN || message == WM_CHAR)) ++self->keys_;
    if (self && message == WM_MOUSEWHEEL) {
        if (++self->turns_ == 2 && self->quirks_.frozenAfterFirstNotchMs) Sleep(self->quirks_.frozenAfterFirstNotchMs);
        if (self->quirks_.ignoresWheel) return 0;
        self->wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int notches = self->wheelRest_ / WHEEL_DELTA;
        self->wheelRest_ -= notches * WHEEL_DELTA;
        int next = self->position_ - notches * NOTCH;
        if (next < 0) next = 0;
        if (next > self->lastPosition()) next = self->lastPosition();
        if (next != self->position_) {
            self->position_ = next;
            InvalidateRect(window, nullptr, FALSE);
            SetTimer(window, 1, SECOND_STAGE_MS, nullptr);
        }
        return 0;
    }
    if (self && message == WM_TIMER && wParam == 2) {
        ++self->frame_;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    if (self && message == WM_TIMER) {
        KillTimer(window, 1);
        self->lowerPosition_ = self->position_;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void ScrollingWindow::paint(HDC dc) const {
    std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels[static_cast<size_t>(y) * width_ + x] = colourAt(x, y, y < height_ / 2 ? position_ : lowerPosition_);
    const BITMAPINFO info = topDownDibInfo(width_, height_);
    SetDIBitsToDevice(dc, 0, 0, width_, height_, 0, 0, 0, height_, pixels.data(), &info, DIB_RGB_COLORS);
}

bool ScrollingWindow::waitUntilShown() const {
    const ScreenDc screen;
    const int rows[] = {0, HEADER, height_ / 2, height_ - 1};
    return waitUntil([&] {
        pumpMessages();
        for (int row : rows)
            if (rgbOf(GetPixel(screen.get(), x_ + 5, y_ + row)) != colourAt(5, row, position_)) return false;
        return true;
    });
}

Image ScrollingWindow::longPicture(int left, int right) const {
    Image image;
    image.width = right - left;
    auto add = [&](auto colourOf) {
        for (int x = left; x < right; ++x) image.pixels.push_back(colourOf(x));
        ++image.height;
    };
    for (int y = 0; y < HEADER; ++y) add([&](int x) { return colourAt(x, y, 0); });
    for (int row = 0; row < CONTENT; ++row) add([&](int x) { return contentColour(x, row); });
    for (int y = height_ - FOOTER; y < height_; ++y) add([&](int x) { return colourAt(x, y, 0); });
    return image;
}
