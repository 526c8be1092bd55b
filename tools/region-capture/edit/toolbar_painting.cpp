#include "edit/toolbar_painting.h"

#include "edit/pixel_effects.h"
#include "edit/smooth_shapes.h"

namespace {

constexpr unsigned BAR = 0x28282F;
constexpr unsigned BAR_EDGE = 0x5A5A66;
constexpr unsigned LIT = 0x4A4A56;
constexpr unsigned CHOSEN = 0x0078D7;
constexpr unsigned ICON = 0xE6E6E6;
constexpr unsigned ICON_UNAVAILABLE = 0x6E6E78;

void paintPicture(Picture& target, const ToolbarPictures& pictures, int index, const Box& button, int dpi,
                  unsigned colour, const Box& clip) {
    const int scale = dpi >= 144 ? (dpi + 48) / 96 : 1;
    const int side = TOOLBAR_ICON * scale;
    const Box place = boxOfSize(button.left + (button.width() - side) / 2, button.top + (button.height() - side) / 2,
                                side, side);
    const Box area = intersection(intersection(place, clip), Box{0, 0, target.width(), target.height()});
    for (int y = area.top; y < area.bottom; ++y) {
        unsigned* row = target.row(y);
        for (int x = area.left; x < area.right; ++x) {
            const unsigned coverage = pictures.coverage(index, (x - place.left) / scale, (y - place.top) / scale);
            if (coverage) row[x] = blended(row[x] & 0xFFFFFF, colour, coverage, 15);
        }
    }
}

// The chosen colour as a dot in a frame, the dot as wide as the width
// allows: from 2 pixels for the thinnest to the frame's size for the widest.
void paintColourAndWidth(Picture& target, const Box& button, const ToolbarLook& look, const Box& clip) {
    const int line = scaled(1, look.dpi);
    const Box well = grown(button, -scaled(3, look.dpi));
    frameArea(target, well, line, ICON, clip);
    const int room = well.width() - 4 * line, width = look.width < MIN_WIDTH ? MIN_WIDTH : look.width;
    const int diameter = 2 + (width - MIN_WIDTH) * (room - 2) / (MAX_WIDTH - MIN_WIDTH);
    const Box dot = boxOfSize((well.left + well.right - diameter) / 2, (well.top + well.bottom - diameter) / 2,
                              diameter, diameter);
    SmoothShapes shapes;
    shapes.start(intersection(dot, clip));
    shapes.addRing(dot, diameter);
    shapes.blendInto(target, pixelOf(look.colour));
}

}  // namespace

bool ToolbarPictures::load(int resourceId) {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(2));  // RT_BITMAP
    if (!found) return false;
    const HGLOBAL loaded = LoadResource(nullptr, found);
    return loaded && use(LockResource(loaded), SizeofResource(nullptr, found));
}

bool ToolbarPictures::use(const void* packedDib, size_t size) {
    const auto* header = static_cast<const BITMAPINFOHEADER*>(packedDib);
    if (!packedDib || size < sizeof *header || header->biSize < sizeof *header || header->biBitCount != 4 ||
        header->biCompression != BI_RGB || header->biWidth <= 0 || header->biHeight <= 0)
        return false;
    const size_t colours = header->biClrUsed ? header->biClrUsed : 16;
    const int stride = ((header->biWidth + 1) / 2 + 3) & ~3;
    const size_t offset = header->biSize + colours * sizeof(RGBQUAD);
    if (colours > 16 || size < offset + static_cast<size_t>(stride) * header->biHeight) return false;
    bits_ = static_cast<const unsigned char*>(packedDib) + offset;
    width_ = header->biWidth;
    height_ = header->biHeight;
    stride_ = stride;
    return true;
}

unsigned ToolbarPictures::coverage(int index, int x, int y) const {
    const int column = index * TOOLBAR_ICON + x;
    if (!bits_ || x < 0 || x >= TOOLBAR_ICON || y < 0 || y >= height_ || column >= width_) return 0;
    const unsigned char pair = bits_[static_cast<size_t>(height_ - 1 - y) * stride_ + column / 2];
    return column % 2 ? pair & 0x0F : pair >> 4;
}

void paintToolbar(Picture& target, const Box& toolbar, const ToolbarLook& look, const ToolbarPictures& pictures,
                  const Box& clip) {
    paintPanel(target, toolbar, clip);
    const int line = scaled(1, look.dpi);
    for (int i = 0; i < TOOLBAR_BUTTON_COUNT; ++i) {
        const ToolbarButton& button = TOOLBAR_BUTTONS[i];
        const Box box = toolbarButtonBox(toolbar, i, look.dpi);
        if (button.action == ToolbarAction::ChooseColour) {
            const Box swatch = grown(box, -scaled(3, look.dpi));
            if (look.colour == PALETTE[button.value]) frameArea(target, grown(swatch, 2 * line), line, ICON, clip);
            fillArea(target, swatch, pixelOf(PALETTE[button.value]), clip);
            frameArea(target, swatch, line, BAR_EDGE, clip);
            continue;
        }
        const bool chosen = button.action == ToolbarAction::ChooseTool && look.tool == static_cast<Tool>(button.value);
        if (chosen) fillArea(target, box, CHOSEN, clip);
        else if (look.hovered == i) fillArea(target, box, LIT, clip);
        if (button.action == ToolbarAction::CustomColour) {
            paintColourAndWidth(target, box, look, clip);
            continue;
        }
        const bool unavailable = (button.action == ToolbarAction::Undo && !look.canUndo) ||
                                 (button.action == ToolbarAction::Redo && !look.canRedo);
        paintPicture(target, pictures, button.picture, box, look.dpi, unavailable ? ICON_UNAVAILABLE : ICON, clip);
    }
}

SIZE textSize(const wchar_t* text, HFONT font) {
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ScopedSelect selected(dc.get(), font);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(dc.get(), text, lstrlenW(text), &size);
    return size;
}

void paintPanel(Picture& target, const Box& box, const Box& clip) {
    GdiFlush();
    fillArea(target, box, BAR, clip);
    frameArea(target, box, 1, BAR_EDGE, clip);
}

void paintPanelText(Picture& target, const Box& place, const wchar_t* text, HFONT font, UINT format, const Box& clip) {
    const HDC dc = target.dc();
    const SavedDc saved(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xE6, 0xE6, 0xE6));
    RECT rect = {place.left, place.top, place.right, place.bottom};
    DrawTextW(dc, text, -1, &rect, format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void paintTooltip(Picture& target, const Box& tip, const wchar_t* text, HFONT font, const Box& clip) {
    paintPanel(target, tip, clip);
    paintPanelText(target, tip, text, font, DT_CENTER, clip);
}
