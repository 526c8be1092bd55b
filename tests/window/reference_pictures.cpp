#include "reference_pictures.h"

#include "res/resource.h"
#include "support/launcher.h"

namespace {

HMODULE zelvikModule() {
    static HMODULE module = LoadLibraryExA(zelvikPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return module;
}

}  // namespace

Image renderText(const char* text, const char* face, int height, uint32_t colour, const Image& background,
                 UINT format) {
    Canvas canvas(background.width, background.height);
    for (int y = 0; y < background.height; ++y)
        for (int x = 0; x < background.width; ++x) SetPixel(canvas.dc(), x, y, colorrefOf(background.at(x, y)));
    LOGFONTA logFont = {};
    logFont.lfHeight = height;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = PROOF_QUALITY;
    lstrcpynA(logFont.lfFaceName, face, LF_FACESIZE);
    const UniqueFont font(CreateFontIndirectA(&logFont));
    const ScopedSelect selection(canvas.dc(), font.get());
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), colorrefOf(colour));
    RECT client = {0, 0, background.width, background.height};
    DrawTextA(canvas.dc(), text, -1, &client, format);
    return canvas.image();
}

Image zelvikBitmap(WORD bitmapId) {
    const UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(zelvikModule(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    return imageOfBitmap(bitmap.get());
}

Image zelvikIconOver(const uint32_t (&background)[16]) {
    const HMODULE module = zelvikModule();
    const HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(IDI_APP), RT_GROUP_ICON);
    if (group == nullptr) return Image();
    const int imageId = LookupIconIdFromDirectoryEx(static_cast<PBYTE>(LockResource(LoadResource(module, group))),
                                                    TRUE, 16, 16, LR_DEFAULTCOLOR);
    const HRSRC image = FindResourceA(module, MAKEINTRESOURCEA(imageId), RT_ICON);
    if (image == nullptr) return Image();
    constexpr DWORD ICON_FORMAT_VERSION = 0x00030000;
    const UniqueIcon icon(CreateIconFromResourceEx(static_cast<PBYTE>(LockResource(LoadResource(module, image))),
                                                   SizeofResource(module, image), TRUE, ICON_FORMAT_VERSION, 16, 16,
                                                   LR_DEFAULTCOLOR));
    if (!icon) return Image();
    Canvas canvas(16, 16);
    for (int y = 0; y < 16; ++y) {
        const UniqueBrush brush(CreateSolidBrush(colorrefOf(background[y])));
        RECT row = {0, y, 16, y + 1};
        FillRect(canvas.dc(), &row, brush.get());
    }
    DrawIconEx(canvas.dc(), 0, 0, icon.get(), 16, 16, 0, nullptr, DI_NORMAL);
    return canvas.image();
}
