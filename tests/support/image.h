#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/handles.h"

// A picture as 0xRRGGBB values, row by row: read back from the screen, a
// bitmap, a file or the clipboard, or drawn by a test for reference.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool valid() const { return width > 0 && height > 0; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Image& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
    bool operator!=(const Image& other) const { return !(*this == other); }
};

constexpr uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) { return (red << 16) | (green << 8) | blue; }
constexpr uint32_t rgbOf(COLORREF colour) { return rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }
constexpr COLORREF colorrefOf(uint32_t colour) { return RGB(colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF); }

// The header of a 32-bit top-down DIB, whose pixels are 0xRRGGBB values as Image holds them.
BITMAPINFO topDownDibInfo(int width, int height);

// A 32-bit top-down DIB section selected into a memory DC, for GDI to draw
// into; image() reads it back.
class Canvas {
public:
    Canvas(int width, int height);
    HDC dc() const { return dc_.get(); }
    Image image() const;

private:
    int width_, height_;
    uint32_t* bits_ = nullptr;
    UniqueMemoryDc dc_;
    UniqueBitmap bitmap_;
    ScopedSelect selection_;
};

// The screen's pixels in a rectangle of screen coordinates.
Image captureScreen(const RECT& area);
// What the screen shows of a window's client area.
Image captureClient(HWND window);
// The pixels of a shown window's rectangle once its painting has settled: two
// captures in a row agree. Empty when they never agree within the deadline.
Image captureSettledWindow(HWND window, DWORD deadlineMs = 10000);
// A bitmap's pixels.
Image imageOfBitmap(HBITMAP bitmap);

// A picture of one colour.
Image uniformImage(int width, int height, uint32_t colour);
// The part of an image inside a rectangle.
Image crop(const Image& image, const RECT& area);

// The smallest rectangle around the pixels inside `area` that `ink` accepts;
// empty (all zero) when there are none.
template <typename Ink>
RECT inkBox(const Image& image, const RECT& area, Ink ink) {
    RECT box = {area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ink(image.at(x, y))) {
                if (x < box.left) box.left = x;
                if (y < box.top) box.top = y;
                if (x + 1 > box.right) box.right = x + 1;
                if (y + 1 > box.bottom) box.bottom = y + 1;
            }
    if (box.left >= box.right) return RECT{0, 0, 0, 0};
    return box;
}

// Whether two pictures of one place agree pixel for pixel; a failure tells
// how many differ and where the first few are, counted from origin.
::testing::AssertionResult samePixels(const Image& actual, const Image& expected, POINT origin = {0, 0});

std::string describeColour(uint32_t colour);
std::string describeRect(const RECT& rect);
