#include "capture/magnifier_layout.h"

#include <windows.h>

MagnifierLayout magnifierLayout(Point pointer, const Box& canvas, int dpi, TextSize text) {
    MagnifierLayout layout;
    layout.zoom = scaled(ZOOM, dpi);
    layout.line = scaled(1, dpi);
    const int pad = scaled(MAGNIFIER_PAD, dpi), gap = scaled(MAGNIFIER_GAP, dpi);
    // More pixels across, an odd count so that one is in the middle, when the text needs the room.
    int across = (text.width + 2 * pad + layout.zoom - 1) / layout.zoom;
    if (across < MAGNIFIED_SPAN) across = MAGNIFIED_SPAN;
    if (across % 2 == 0) ++across;
    const int border = 2 * layout.line;
    const int width = across * layout.zoom + 2 * border;
    const int height = MAGNIFIED_SPAN * layout.zoom + 2 * border + 2 * text.lineHeight + 2 * pad;

    int x = pointer.x + gap, y = pointer.y + gap;
    if (x + width > canvas.right) x = pointer.x - gap - width;
    if (y + height > canvas.bottom) y = pointer.y - gap - height;
    if (x < canvas.left) x = canvas.left;
    if (y < canvas.top) y = canvas.top;
    layout.box = boxOfSize(x, y, width, height);
    layout.zoomed = boxOfSize(x + border, y + border, across * layout.zoom, MAGNIFIED_SPAN * layout.zoom);
    layout.source = boxOfSize(pointer.x - across / 2, pointer.y - MAGNIFIED_SPAN / 2, across, MAGNIFIED_SPAN);
    layout.centre = boxOfSize(layout.zoomed.left + (across / 2) * layout.zoom,
                              layout.zoomed.top + (MAGNIFIED_SPAN / 2) * layout.zoom, layout.zoom, layout.zoom);
    const int textLeft = layout.zoomed.left + pad, textRight = layout.zoomed.right - pad;
    const int firstTop = layout.zoomed.bottom + pad;
    layout.texts[0] = Box{textLeft, firstTop, textRight, firstTop + text.lineHeight};
    layout.texts[1] = Box{textLeft, firstTop + text.lineHeight, textRight, firstTop + 2 * text.lineHeight};
    return layout;
}

void colourTexts(unsigned rgb, wchar_t* decimal, wchar_t* hex) {
    const unsigned r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    wsprintfW(decimal, L"RGB(%u, %u, %u)", r, g, b);
    wsprintfW(hex, L"#%02X%02X%02X", r, g, b);
}
