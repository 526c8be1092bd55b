#include "output/saving.h"

#include "output/image_encoding.h"
#include "output/output_name.h"
#include "output/safe_replace.h"
#include "base/texts.h"
#include "win32/handles.h"

namespace {

// The full path in its \\?\ form, so that no length of path is cut short.
WideText fullPathOf(const wchar_t* path, DWORD& error) {
    WideText full;
    const DWORD needed = GetFullPathNameW(path, 0, nullptr, nullptr);
    if (!needed) {
        error = GetLastError();
        return full;
    }
    HeapMemory memory(HeapAlloc(GetProcessHeap(), 0, needed * sizeof(wchar_t)));
    auto* buffer = static_cast<wchar_t*>(memory.get());
    if (!buffer) {
        error = ERROR_NOT_ENOUGH_MEMORY;
        return full;
    }
    const DWORD length = GetFullPathNameW(path, needed, buffer, nullptr);
    if (length && length < needed) full = extendedLengthPath(buffer);
    else error = length ? ERROR_FILENAME_EXCED_RANGE : GetLastError();
    if (!error && full.failed()) error = ERROR_NOT_ENOUGH_MEMORY;
    return full;
}

}  // namespace

DWORD savePicture(const Picture& picture, const Box& box, const wchar_t* path, int jpegQuality) {
    DWORD error = 0;
    const WideText target = fullPathOf(path, error);
    if (error) return error;
    EncodedImage image;
    if (!encodeFile(picture, box, formatForPath(path), jpegQuality, image)) return ERROR_NOT_ENOUGH_MEMORY;
    LockedGlobal bytes(image.memory.get());
    if (!bytes.data()) return ERROR_NOT_ENOUGH_MEMORY;
    return replaceFileSafely(target.text(), bytes.data(), image.size);
}

WideText saveFailureText(const wchar_t* path, DWORD error) {
    WideText reason;
    if (error == ERROR_NOT_ENOUGH_MEMORY) {
        reason.append(texts().encodingFailed);
    } else {
        wchar_t* system = nullptr;
        const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                                FORMAT_MESSAGE_IGNORE_INSERTS,
                                            nullptr, error, 0, reinterpret_cast<wchar_t*>(&system), 0, nullptr);
        const LocalMemory owned(system);
        // The system's text ends with a line break.
        DWORD kept = length;
        while (kept && (system[kept - 1] == L'\n' || system[kept - 1] == L'\r' || system[kept - 1] == L' ')) --kept;
        if (kept) reason.append(system, kept).append(L" ");
        const WideText number = numberText(error);
        reason.append(L"(").append(formatText(texts().errorNumber, {number.text()}).text()).append(L")");
    }
    return formatText(texts().saveFailed, {path, reason.text()});
}
