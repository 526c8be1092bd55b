#include "output/image_format.h"

#include <windows.h>

ImageFormat formatForPath(const wchar_t* path) {
    const wchar_t* dot = nullptr;
    for (const wchar_t* c = path; *c; ++c) {
        if (*c == L'.') dot = c;
        if (*c == L'\\' || *c == L'/') dot = nullptr;
    }
    if (!dot) return ImageFormat::Unknown;
    if (lstrcmpiW(dot, L".png") == 0) return ImageFormat::Png;
    if (lstrcmpiW(dot, L".jpg") == 0 || lstrcmpiW(dot, L".jpeg") == 0) return ImageFormat::Jpeg;
    if (lstrcmpiW(dot, L".bmp") == 0) return ImageFormat::Bmp;
    return ImageFormat::Unknown;
}

const wchar_t* extensionOf(ImageFormat format) {
    switch (format) {
    case ImageFormat::Jpeg: return L".jpg";
    case ImageFormat::Bmp: return L".bmp";
    default: return L".png";
    }
}
