#include "pattern_window.h"

#include <vector>

#include "support/waiting.h"

namespace {

LRESULT CALLBACK patternProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        const PaintScope paint(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        const int width = client.right, height = client.bottom;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] = PatternWindow::patternColour(x, y);
        const BITMAPINFO info = topDownDibInfo(width, height);
        SetDIBitsToDevice(paint.dc(), 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

uint32_t PatternWindow::patternColour(int x, int y) {
    const uint32_t red = x & 0xFF, green = y & 0xFF, blue = 40 + 50 * ((x >> 8) & 1) + 100 * ((y >> 8) & 1);
    return (red << 16) | (green << 8) | blue;
}

PatternWindow::PatternWindow(int x, int y, int width, int height) : x_(x), y_(y), width_(width), height_(height) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = patternProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "RegionCapturePattern";
    RegisterClassA(&windowClass);
    window_.reset(CreateWindowExA(0, "RegionCapturePattern", "pattern", WS_POPUP | WS_VISIBLE, x, y, width, height,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
    UpdateWindow(hwnd());
    pumpMessages();
}

RECT PatternWindow::screenRect() const {
    RECT rect;
    GetWindowRect(hwnd(), &rect);
    return rect;
}

uint32_t PatternWindow::colourAt(int screenX, int screenY) const { return patternColour(screenX - x_, screenY - y_); }

Image PatternWindow::picture(const RECT& screenArea) const {
    Image image;
    image.width = screenArea.right - screenArea.left;
    image.height = screenArea.bottom - screenArea.top;
    for (int y = screenArea.top; y < screenArea.bottom; ++y)
        for (int x = screenArea.left; x < screenArea.right; ++x) image.pixels.push_back(colourAt(x, y));
    return image;
}

bool PatternWindow::waitUntilShown() const {
    const ScreenDc screen;
    // Three corners and the middle, read from the screen itself.
    const POINT probes[] = {
        {x_, y_}, {x_ + width_ - 1, y_}, {x_, y_ + height_ - 1}, {x_ + width_ / 2, y_ + height_ / 2}};
    return waitUntil([&] {
        pumpMessages();
        for (const POINT& p : probes)
            if (rgbOf(GetPixel(screen.get(), p.x, p.y)) != colourAt(p.x, p.y)) return false;
        return true;
    });
}
