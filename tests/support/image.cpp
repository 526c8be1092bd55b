#include "support/image.h"

#include <cstdio>

#include "support/waiting.h"

BITMAPINFO topDownDibInfo(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

namespace {

HBITMAP topDownDib(HDC dc, int width, int height, uint32_t** bits) {
    const BITMAPINFO info = topDownDibInfo(width, height);
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(bits), nullptr, 0);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      dc_(CreateCompatibleDC(nullptr)),
      bitmap_(topDownDib(dc_.get(), width, height, &bits_)),
      selection_(dc_.get(), bitmap_.get()) {}

Image Canvas::image() const {
    Image result;
    if (bits_ == nullptr) return result;
    GdiFlush();
    result.width = width_;
    result.height = height_;
    result.pixels.assign(bits_, bits_ + static_cast<size_t>(width_) * height_);
    for (uint32_t& pixel : result.pixels) pixel &= 0xFFFFFF;  // the DIB's bytes are blue, green, red, unused
    return result;
}

Image captureScreen(const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Canvas canvas(width, height);
    const ScreenDc screen;
    BitBlt(canvas.dc(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    return canvas.image();
}

Image captureClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    return captureScreen({origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
}

Image captureSettledWindow(HWND window, DWORD deadlineMs) {
    Image previous;
    Image current;
    const bool settled = waitUntil([&] {
        RECT area;
        GetWindowRect(window, &area);
        previous = std::move(current);
        current = captureScreen(area);
        if (previous.pixels != current.pixels) {
            Sleep(100);
            return false;
        }
        return true;
    }, deadlineMs);
    return settled ? current : Image();
}

Image imageOfBitmap(HBITMAP bitmap) {
    BITMAP size;
    if (bitmap == nullptr || !GetObjectA(bitmap, sizeof size, &size)) return Image();
    Canvas canvas(size.bmWidth, size.bmHeight);
    const UniqueMemoryDc source(CreateCompatibleDC(nullptr));
    const ScopedSelect selection(source.get(), bitmap);
    BitBlt(canvas.dc(), 0, 0, size.bmWidth, size.bmHeight, source.get(), 0, 0, SRCCOPY);
    return canvas.image();
}

Image uniformImage(int width, int height, uint32_t colour) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height, colour);
    return image;
}

Image crop(const Image& image, const RECT& area) {
    Image part;
    part.width = area.right - area.left;
    part.height = area.bottom - area.top;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) part.pixels.push_back(image.at(x, y));
    return part;
}

::testing::AssertionResult samePixels(const Image& actual, const Image& expected, POINT origin) {
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure() << "the picture is " << actual.width << "x" << actual.height
                                             << ", not " << expected.width << "x" << expected.height;
    int differing = 0;
    std::string first;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (actual.at(x, y) != expected.at(x, y) && ++differing <= 5)
                first += " (" + std::to_string(origin.x + x) + "," + std::to_string(origin.y + y) + ") is " +
                         describeColour(actual.at(x, y)) + " not " + describeColour(expected.at(x, y)) + ";";
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " of " << actual.pixels.size() << " pixels differ:" << first;
}

std::string describeColour(uint32_t colour) {
    char text[32];
    std::snprintf(text, sizeof text, "(%u,%u,%u)", colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF);
    return text;
}

std::string describeRect(const RECT& rect) {
    char text[64];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}
