#include "edit/quick_palette.h"

#include "base/picture.h"
#include "base/texts.h"
#include "edit/editor.h"
#include "edit/pixel_effects.h"
#include "win32/gdi.h"
#include "win32/user_objects.h"

// Out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) RecentColours::RecentColours() : count_(PALETTE_SIZE) {
    for (int i = 0; i < PALETTE_SIZE; ++i) colours_[i] = PALETTE[i];
}

void RecentColours::add(COLORREF colour) {
    int from = 0;
    while (from < count_ && colours_[from] != colour) ++from;
    if (from == count_ && count_ < MOST) ++count_;
    if (from == MOST) from = MOST - 1;  // the oldest goes
    for (; from > 0; --from) colours_[from] = colours_[from - 1];
    colours_[0] = colour;
}

__attribute__((noinline)) COLORREF askQuickColour(HWND owner, const RecentColours& recent, int dpi) {
    // Made before the menu, so that they outlive it.
    UniqueBitmap swatches[RecentColours::MOST];
    // Without a menu (no memory) nothing is added and nothing is chosen.
    UniqueMenu menu(CreatePopupMenu());
    const int width = scaled(QUICK_SWATCH_WIDTH, dpi), height = scaled(QUICK_SWATCH_HEIGHT, dpi);
    for (int i = 0; i < recent.count(); ++i) {
        unsigned* pixels;
        swatches[i].reset(createPixels(width, height, &pixels));
        // The colour inside a grey rim, which shows white on a white menu.
        if (pixels)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels[y * width + x] = x && y && x < width - 1 && y < height - 1 ? pixelOf(recent.at(i)) : 0x808080;
        AppendMenuW(menu.get(), MF_BITMAP, i + 1, reinterpret_cast<const wchar_t*>(swatches[i].get()));
    }
    AppendMenuW(menu.get(), MF_STRING, RecentColours::MOST + 1, texts().anyColour);
    POINT at = {0, 0};
    GetCursorPos(&at);
    // The item's number, 0 when the menu closed without a choice.
    const int chosen = static_cast<int>(TrackPopupMenu(menu.get(), TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr)) - 1;
    // A click elsewhere that closed the menu stays queued under Wine; it
    // only closes the menu, so the owner never sees it.
    MSG click;
    while (PeekMessageW(&click, owner, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
    }
    return chosen < 0 ? CLR_INVALID : chosen < recent.count() ? recent.at(chosen) : QUICK_ANY_COLOUR;
}
