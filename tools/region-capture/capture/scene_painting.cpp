#include "capture/scene_painting.h"

#include "capture/magnifier_layout.h"
#include "base/rect_conversion.h"
#include "base/pixel_rows.h"

namespace {

constexpr COLORREF ACCENT = RGB(0, 174, 255);
constexpr int FIRST_BAND_ROWS = 32;

// Puts what is painted so far on the screen now. Under Wine a window's
// drawing reaches the X server when the thread next waits, as one rectangle
// around everything drawn since: two far-apart edges would take all that
// lies between them, the whole screen for a crosshair. A wait of no time
// for no messages sends each part as it is done; on Windows it does nothing.
void showPainted() { MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, 0); }

// The update region as boxes; the whole canvas when it has too many.
int updateBoxes(HRGN update, const Box& canvas, Box* boxes) {
    struct {
        RGNDATAHEADER header;
        RECT rects[MAX_SCREEN_PARTS];
    } data;
    if (GetRegionData(update, sizeof data, reinterpret_cast<RGNDATA*>(&data))) {
        const int count = static_cast<int>(data.header.nCount);
        for (int i = 0; i < count; ++i) boxes[i] = boxOf(data.rects[i]);
        return count;
    }
    boxes[0] = canvas;
    return 1;
}

}  // namespace

ScenePainter::ScenePainter(const Picture& frozen, Picture& back)
    : frozen_(frozen),
      back_(back),
      accent_(CreateSolidBrush(ACCENT)),
      black_(CreateSolidBrush(RGB(0, 0, 0))),
      white_(CreateSolidBrush(RGB(255, 255, 255))) {}

bool ScenePainter::prepareBack() {
    const size_t pixels = static_cast<size_t>(back_.width()) * back_.height();
    // A write to each page, which the system gives only when first touched.
    // What a repaint shows is composed there anew, so the write does no harm.
    for (int page = 0; page < 64 && preparedPixels_ < pixels; ++page, preparedPixels_ += 1024) back_.row(0)[preparedPixels_] = 0;
    return preparedPixels_ < pixels;
}

HFONT ScenePainter::labelFont(int dpi) {
    if (font_ && fontDpi_ == dpi) return font_.get();
    font_.reset(CreateFontW(-scaled(LABEL_FONT_HEIGHT, dpi), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L""));
    fontDpi_ = dpi;
    ScopedSelect font(back_.dc(), font_.get());
    SIZE size = {0, 0};
    GetTextExtentPoint32W(back_.dc(), WIDEST_COLOUR_TEXT, lstrlenW(WIDEST_COLOUR_TEXT), &size);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(back_.dc(), &metrics);
    colourText_ = TextSize{size.cx, metrics.tmHeight};
    return font_.get();
}

TextSize ScenePainter::colourTextSize(int dpi) {
    labelFont(dpi);
    return colourText_;
}

void ScenePainter::paint(const Scene& scene, const OverlayEditing& editing, HRGN update, HDC window) {
    Box boxes[MAX_SCREEN_PARTS];
    const int count = updateBoxes(update, scene.canvas, boxes);
    GdiFlush();  // GDI may still be drawing into the back buffer
    for (int i = 0; i < count; ++i) {
        const Box area = intersection(boxes[i], scene.canvas);
        compose(scene, editing.picture(), area, 0);
        editing.paintDraft(back_, area);
    }
    SelectClipRgn(back_.dc(), update);
    drawDecorations(scene);
    SelectClipRgn(back_.dc(), nullptr);
    for (int i = 0; i < count; ++i) editing.paintToolbar(back_, intersection(boxes[i], scene.canvas));
    // Parts near each other go to the screen together, each batch on its
    // own: every batch shown costs a trip to the X server.
    int batchOf[MAX_SCREEN_PARTS];
    const int batches = screenBatches(boxes, count, batchOf);
    for (int batch = 0; batch < batches; ++batch) {
        for (int i = 0; i < count; ++i) {
            const Box& box = boxes[i];
            if (batchOf[i] == batch)
                BitBlt(window, box.left, box.top, box.width(), box.height(), back_.dc(), box.left, box.top, SRCCOPY);
        }
        showPainted();
    }
}

void ScenePainter::paintFirst(const Box& area, HDC window) {
    static const Scene nothing = {};
    for (int top = area.top; top < area.bottom; top += FIRST_BAND_ROWS) {
        const Box band{area.left, top, area.right, smaller(top + FIRST_BAND_ROWS, area.bottom)};
        GdiFlush();  // the last band is copied out before it is written again
        compose(nothing, frozen_, band, top);
        BitBlt(window, band.left, top, band.width(), band.height(), back_.dc(), band.left, 0, SRCCOPY);
    }
    showPainted();
}

void ScenePainter::compose(const Scene& scene, const Picture& source, const Box& area, int rowShift) {
    if (area.empty()) return;
    // Halving each channel dims the picture cheaply, a whole 4K screen in a few milliseconds.
    for (int y = area.top; y < area.bottom; ++y) {
        const unsigned* shown = source.row(y);
        unsigned* target = back_.row(y - rowShift);
        for (int x = area.left; x < area.right; ++x) target[x] = (shown[x] >> 1) & 0x7F7F7F;
    }
    if (!scene.hasSelection) return;
    const Box clear = intersection(area, scene.selection);
    if (clear.empty()) return;
    copyPixelRows(back_.row(clear.top - rowShift) + clear.left, back_.width(), source.row(clear.top) + clear.left,
                  source.width(), clear.width(), clear.height());
}

void ScenePainter::fill(const Box& box, HBRUSH brush) {
    const RECT rect = rectOf(box);
    FillRect(back_.dc(), &rect, brush);
}

void ScenePainter::frameBox(const Box& box, int thickness, HBRUSH brush) {
    Box strips[OUTLINE_STRIPS];
    outlineStrips(box, thickness, strips);
    for (const Box& strip : strips) fill(strip, brush);
}

void ScenePainter::drawText(const wchar_t* text, const Box& place, UINT format) {
    RECT rect = rectOf(place);
    DrawTextW(back_.dc(), text, -1, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void ScenePainter::drawDecorations(const Scene& scene) {
    if (scene.showHover) frameBox(scene.hover, scaled(HOVER_LINE, scene.pointerDpi), accent_.get());
    if (scene.hasSelection) drawSelection(scene);
    if (scene.showPointerAids) {
        fill(Box{scene.canvas.left, scene.pointer.y, scene.canvas.right, scene.pointer.y + 1}, accent_.get());
        fill(Box{scene.pointer.x, scene.canvas.top, scene.pointer.x + 1, scene.canvas.bottom}, accent_.get());
        drawMagnifier(scene);
    }
}

void ScenePainter::drawSelection(const Scene& scene) {
    // The border lies just outside the box, so every chosen pixel stays visible.
    const Box& box = scene.selection;
    frameBox(grown(box, 1), 1, accent_.get());
    if (scene.showGrips) {
        Box grips[GRIP_COUNT];
        gripBoxes(box, scene.selectionDpi, grips);
        for (const Box& grip : grips) fill(grip, accent_.get());
    }
    const Box readout = readoutBox(box, scene.canvas, scene.selectionDpi);
    fill(readout, black_.get());
    wchar_t text[48];
    wsprintfW(text, L"%d × %d", box.width(), box.height());
    ScopedSelect font(back_.dc(), labelFont(scene.selectionDpi));
    SetBkMode(back_.dc(), TRANSPARENT);
    SetTextColor(back_.dc(), RGB(255, 255, 255));
    drawText(text, readout, DT_CENTER | DT_VCENTER);
}

void ScenePainter::drawMagnifier(const Scene& scene) {
    const MagnifierLayout layout = magnifierLayout(scene.pointer, scene.canvas, scene.pointerDpi, scene.colourText);
    fill(layout.box, black_.get());
    // Only the part of the source inside the canvas is enlarged; the rest stays black.
    const Box source = intersection(layout.source, scene.canvas);
    if (!source.empty()) {
        SetStretchBltMode(back_.dc(), COLORONCOLOR);
        StretchBlt(back_.dc(), layout.zoomed.left + (source.left - layout.source.left) * layout.zoom,
                   layout.zoomed.top + (source.top - layout.source.top) * layout.zoom, source.width() * layout.zoom,
                   source.height() * layout.zoom, frozen_.dc(), source.left, source.top, source.width(),
                   source.height(), SRCCOPY);
    }
    // A dark line beside a light one shows over any colour, white included.
    const int line = layout.line;
    frameBox(grown(layout.centre, line), line, black_.get());
    frameBox(grown(layout.centre, 2 * line), line, white_.get());
    frameBox(layout.box, line, black_.get());
    frameBox(grown(layout.box, -line), line, white_.get());

    wchar_t decimal[32], hex[16];
    colourTexts(frozen_.pixel(scene.pointer), decimal, hex);
    ScopedSelect font(back_.dc(), labelFont(scene.pointerDpi));
    SetBkMode(back_.dc(), TRANSPARENT);
    SetTextColor(back_.dc(), RGB(255, 255, 255));
    drawText(decimal, layout.texts[0], DT_LEFT);
    drawText(hex, layout.texts[1], DT_LEFT);
}
