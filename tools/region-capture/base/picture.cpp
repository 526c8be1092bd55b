#include "base/picture.h"

#include "base/texts.h"

Picture::~Picture() {
    if (original_) SelectObject(dc_.get(), original_);
}

bool Picture::create(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_.reset(CreateCompatibleDC(nullptr));
    if (!dc_) return false;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_ || !bits) return false;
    original_ = SelectObject(dc_.get(), bitmap_.get());
    pixels_ = static_cast<unsigned*>(bits);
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
