#include "output/clipboard.h"

#include "output/image_encoding.h"
#include "base/texts.h"

namespace {

constexpr DWORD OPEN_PATIENCE_MS = 1000;
constexpr DWORD OPEN_RETRY_MS = 25;

bool openClipboardPatiently(HWND owner) {
    const DWORD start = GetTickCount();
    while (!OpenClipboard(owner)) {
        if (GetTickCount() - start >= OPEN_PATIENCE_MS) return false;
        Sleep(OPEN_RETRY_MS);
    }
    return true;
}

}  // namespace

CopyResult copyToClipboard(HWND owner, const Picture& picture, const Box& box) {
    // Encode first, so the clipboard is held only for a moment.
    EncodedImage dib, png;
    if (!encodeDib(picture, box, dib)) return CopyResult::Failed;
    const bool havePng = encodeWithGdiplus(picture, box, ImageFormat::Png, 0, png);
    if (!openClipboardPatiently(owner)) return CopyResult::Busy;
    EmptyClipboard();
    // The clipboard owns the memory once SetClipboardData succeeds.
    bool copied = SetClipboardData(CF_DIB, dib.memory.get()) != nullptr;
    if (copied) dib.memory.release();
    const UINT pngFormat = RegisterClipboardFormatW(L"PNG");
    if (havePng && pngFormat && SetClipboardData(pngFormat, png.memory.get())) png.memory.release();
    CloseClipboard();
    return copied ? CopyResult::Copied : CopyResult::Failed;
}

CopyResult copyTextToClipboard(HWND owner, const wchar_t* text) {
    const SIZE_T bytes = (lstrlenW(text) + 1) * sizeof(wchar_t);
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return CopyResult::Failed;
    {
        LockedGlobal locked(memory.get());
        if (!locked.data()) return CopyResult::Failed;
        CopyMemory(locked.data(), text, bytes);
    }
    if (!openClipboardPatiently(owner)) return CopyResult::Busy;
    EmptyClipboard();
    const bool copied = SetClipboardData(CF_UNICODETEXT, memory.get()) != nullptr;
    if (copied) memory.release();
    CloseClipboard();
    return copied ? CopyResult::Copied : CopyResult::Failed;
}

bool reportCopy(HWND owner, CopyResult result) {
    if (result == CopyResult::Copied) return true;
    const bool busy = result == CopyResult::Busy;
    MessageBoxW(owner, busy ? texts().clipboardBusy : texts().clipboardFailed, texts().title,
                MB_OK | MB_TOPMOST | (busy ? MB_ICONWARNING : MB_ICONERROR));
    return false;
}
