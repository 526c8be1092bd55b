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

void defaultFileName(wchar_t* name, const wchar_t* prefix, int year, int month, int day, int hour, int minute,
                     int second) {
    wchar_t text[64];
    wsprintfW(text, L"%.20s_%04d%02d%02d_%02d%02d%02d.png", prefix, year, month, day, hour, minute, second);
    lstrcpynW(name, text, 64);
}
