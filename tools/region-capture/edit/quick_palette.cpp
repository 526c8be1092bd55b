#include "edit/quick_palette.h"

#include "edit/editor.h"
#include "edit/pixel_effects.h"
#include "edit/toolbar_painting.h"

RecentColours::RecentColours() : count_(PALETTE_SIZE) {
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

Box quickPaletteBox(Point pointer, const Box& monitor, int dpi) {
    const int side = scaled(QUICK_COLUMNS * QUICK_CELL + 2 * QUICK_PADDING, dpi), gap = scaled(6, dpi);
    return movedWithin(boxOfSize(pointer.x + gap, pointer.y + gap, side, side), 0, 0, monitor);
}

Box quickPaletteCell(const Box& palette, int index, int dpi) {
    const int cell = scaled(QUICK_CELL, dpi), padding = scaled(QUICK_PADDING, dpi);
    return boxOfSize(palette.left + padding + index % QUICK_COLUMNS * cell,
                     palette.top + padding + index / QUICK_COLUMNS * cell, cell, cell);
}

int quickPaletteCellAt(const Box& palette, Point p, int dpi) {
    for (int i = 0; i <= RecentColours::MOST; ++i)
        if (quickPaletteCell(palette, i, dpi).contains(p)) return i;
    return -1;
}

void paintQuickPalette(Picture& target, const Box& palette, const RecentColours& recent, COLORREF chosen, int dpi,
                       const Box& clip) {
    paintPanel(target, palette, clip);
    const int line = scaled(1, dpi), inset = scaled(4, dpi);
    for (int i = 0; i < recent.count(); ++i) {
        const Box swatch = grown(quickPaletteCell(palette, i, dpi), -inset);
        if (recent.at(i) == chosen) frameArea(target, grown(swatch, 2 * line), line, 0xE6E6E6, clip);
        fillArea(target, swatch, pixelOf(recent.at(i)), clip);
        frameArea(target, swatch, line, 0x5A5A66, clip);
    }
    // Any colour: a light cross.
    const Box any = grown(quickPaletteCell(palette, recent.count(), dpi), -2 * inset);
    const int middleX = (any.left + any.right) / 2, middleY = (any.top + any.bottom) / 2;
    fillArea(target, Box{any.left, middleY - line, any.right, middleY + line}, 0xE6E6E6, clip);
    fillArea(target, Box{middleX - line, any.top, middleX + line, any.bottom}, 0xE6E6E6, clip);
}
