#include "base/picture.h"

#include "base/texts.h"

Picture::~Picture() {
    if (original_) SelectObject(dc_.get(), original_);
}

HBITMAP createPixels(int width, int height, unsigned** pixels) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    *pixels = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(pixels), nullptr, 0);
}

bool Picture::create(int width, int height) {
    unsigned* bits = nullptr;
    dc_.reset(CreateCompatibleDC(nullptr));
    if (!dc_) return false;
    bitmap_.reset(createPixels(width, height, &bits));
    if (!bitmap_ || !bits) return false;
    original_ = SelectObject(dc_.get(), bitmap_.get());
    pixels_ = bits;
    width_ = width;
    height_ = height;
    return true;
}

bool grabScreen(Picture& picture, const Box& screenBox) {
    return picture.create(screenBox.width(), screenBox.height()) && copyScreen(picture, screenBox);
}

const wchar_t* grabFailureText(const Picture& attempt) {
    return attempt.width() ? texts().screenUnreadable : texts().grabFailed;
}
