#pragma once
#include <windows.h>

#include <memory>

// Pixels kept outside a picture's DIB section (the long capture's rows and
// grabs) live on the process heap, as every other block of the tool does;
// only the clipboard's block comes from GlobalAlloc, which it must.
// Null when memory ran out or the count does not fit in a size.
inline unsigned* allocatePixels(size_t count) {
    if (count > static_cast<size_t>(-1) / sizeof(unsigned)) return nullptr;
    return static_cast<unsigned*>(HeapAlloc(GetProcessHeap(), 0, count * sizeof(unsigned)));
}
inline void freePixels(unsigned* pixels) {
    if (pixels) HeapFree(GetProcessHeap(), 0, pixels);
}
struct PixelDeleter {
    void operator()(unsigned* pixels) const { freePixels(pixels); }
};
using PixelBlock = std::unique_ptr<unsigned[], PixelDeleter>;
