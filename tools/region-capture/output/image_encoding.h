#pragma once
#include <windows.h>

#include "output/image_format.h"
#include "base/picture.h"
#include "win32/handles.h"

// Encoded image bytes in movable global memory, ready for the clipboard or a file.
struct EncodedImage {
    GlobalMemory memory;
    DWORD size = 0;
};

// A packed DIB (BITMAPINFOHEADER and 24-bit bottom-up rows) of the box, as
// CF_DIB carries it; the pixels come out exactly as captured.
bool encodeDib(const Picture& picture, const Box& box, EncodedImage& image);
// A BMP file: the same DIB behind a BITMAPFILEHEADER.
bool encodeBmpFile(const Picture& picture, const Box& box, EncodedImage& image);
// The BITMAPFILEHEADER and BITMAPINFOHEADER that encodeBmpFile writes for a
// picture of that size, at out; returns the size of the whole file.
constexpr DWORD BMP_HEADERS_SIZE = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
DWORD writeBmpHeaders(int width, int height, BYTE* out);
// PNG or JPEG (at the given quality, 1 to 100) through the GDI+ flat API,
// which is loaded only when needed.
bool encodeWithGdiplus(const Picture& picture, const Box& box, ImageFormat format, int jpegQuality,
                       EncodedImage& image);
// The box in the file format given: BMP, PNG or JPEG.
bool encodeFile(const Picture& picture, const Box& box, ImageFormat format, int jpegQuality, EncodedImage& image);
