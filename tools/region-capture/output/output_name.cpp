#include "output/output_name.h"

#include <windows.h>
#include <wchar.h>

#include "output/image_format.h"

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

wchar_t upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

bool sameLetters(const wchar_t* text, size_t length, const wchar_t* name) {
    for (size_t i = 0; i < length; ++i)
        if (!name[i] || upper(text[i]) != name[i]) return false;
    return name[length] == L'\0';
}

// Windows opens these names as devices in any folder and with any
// extension; trailing blanks and dots do not count.
bool isDeviceName(const wchar_t* name) {
    size_t length = 0;
    while (name[length] && name[length] != L'.') ++length;
    while (length && (name[length - 1] == L' ' || name[length - 1] == L'.')) --length;
    static const wchar_t* const FIXED[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* device : FIXED)
        if (sameLetters(name, length, device)) return true;
    if (length != 4) return false;
    const bool port = sameLetters(name, 3, L"COM") || sameLetters(name, 3, L"LPT");
    const wchar_t digit = name[3];
    return port && ((digit >= L'1' && digit <= L'9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3);
}

// Where the folders begin: after a drive ("C:"), a \\?\ prefix or a \\?\X: drive.
const wchar_t* afterPrefix(const wchar_t* path) {
    if (wcsncmp(path, L"\\\\?\\", 4) == 0) path += 4;
    const bool drive = ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) && path[1] == L':';
    return drive ? path + 2 : path;
}

// \\.\ with any mix of slashes names devices and pipes, never files; so
// does \\?\ written with a forward slash (only \\?\ itself is the long-path prefix).
bool isDevicePath(const wchar_t* path) {
    return isSeparator(path[0]) && isSeparator(path[1]) && (path[2] == L'.' || path[2] == L'?') &&
           (isSeparator(path[3]) || !path[3]) && wcsncmp(path, L"\\\\?\\", 4) != 0;
}

bool startsWithLetters(const wchar_t* text, const wchar_t* letters) {
    for (; *letters; ++text, ++letters)
        if (upper(*text) != *letters) return false;
    return true;
}

// After \\?\ the system reads the rest as a name in its object namespace: a
// drive (C:), UNC\ and a volume (Volume{...}) lead to files; any other folder
// there (GLOBALROOT\Device\Null, pipe) leads to a device or another object.
bool isObjectPath(const wchar_t* path) {
    if (wcsncmp(path, L"\\\\?\\", 4) != 0) return false;
    const wchar_t* rest = path + 4;
    const wchar_t* end = rest;
    while (*end && !isSeparator(*end)) ++end;
    if (!*end) return false;  // a bare name: judged as a name
    const bool drive = end - rest >= 2 && rest[1] == L':';
    const bool share = end - rest == 3 && startsWithLetters(rest, L"UNC");
    return !drive && !share && !startsWithLetters(rest, L"VOLUME{");
}

}  // namespace

NameVerdict checkOutputName(const wchar_t* path) {
    if (isDevicePath(path) || isObjectPath(path)) return NameVerdict::Device;
    // The name may follow a drive or the prefix directly: C:NUL.png.
    const wchar_t* name = afterPrefix(path);
    for (const wchar_t* c = name; *c; ++c) {
        if (*c < 32 || wcschr(L"<>\"|?*:", *c)) return NameVerdict::Invalid;
        if (isSeparator(*c)) name = c + 1;
    }
    if (!*name) return NameVerdict::Invalid;
    if (isDeviceName(name)) return NameVerdict::Device;
    if (formatForPath(path) == ImageFormat::Unknown) return NameVerdict::UnknownExtension;
    return NameVerdict::Fine;
}

WideText extendedLengthPath(const wchar_t* fullPath) {
    WideText result;
    if (wcsncmp(fullPath, L"\\\\?\\", 4) == 0) {
        result.append(fullPath);
    } else if (isSeparator(fullPath[0]) && isSeparator(fullPath[1])) {
        result.append(L"\\\\?\\UNC\\").append(fullPath + 2);
    } else {
        result.append(L"\\\\?\\").append(fullPath);
    }
    return result;
}

void defaultFileName(wchar_t* name, const wchar_t* prefix, int year, int month, int day, int hour, int minute,
                     int second) {
    wchar_t text[64];
    wsprintfW(text, L"%.20s_%04d%02d%02d_%02d%02d%02d.png", prefix, year, month, day, hour, minute, second);
    lstrcpynW(name, text, 64);
}
