#pragma once
#include <windows.h>

#include "capture/scene.h"
#include "edit/overlay_editing.h"
#include "base/picture.h"

// Draws scenes of the overlay: the frozen picture dimmed, the selection
// undimmed with its border, grips and readout, the window outline, the
// crosshair and the magnifier. Composes in the back buffer, then copies
// the damaged parts to the window in batches of near parts (see paint).
class ScenePainter {
public:
    ScenePainter(const Picture& frozen, Picture& back);
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // The magnifier's widest colour text in the label font at a DPI.
    TextSize colourTextSize(int dpi);
    // update is the part of the window to repaint (in canvas coordinates);
    // the editor's picture, drawing and toolbar go into it too.
    void paint(const Scene& scene, const OverlayEditing& editing, HRGN update, HDC window);
    // The first picture: the frozen picture dimmed, nothing on it, band by
    // band through a few rows of the back buffer, so that no second
    // full-screen picture is made before the screen shows something.
    void paintFirst(const Box& area, HDC window);
    // Makes a few more pages of the back buffer's memory ready, so that
    // repaints do not wait for the system to give it page by page; false
    // once all are.
    bool prepareBack();

private:
    // Into the back buffer rowShift rows higher than area lies.
    void compose(const Scene& scene, const Picture& source, const Box& area, int rowShift);
    void drawDecorations(const Scene& scene);
    void drawSelection(const Scene& scene);
    void drawMagnifier(const Scene& scene);
    void fill(const Box& box, HBRUSH brush);
    // A line of width thickness along the inside of box.
    void frameBox(const Box& box, int thickness, HBRUSH brush);
    void drawText(const wchar_t* text, const Box& place, UINT format);
    // The label font for a DPI (made again only when the DPI changes).
    HFONT labelFont(int dpi);

    const Picture& frozen_;
    Picture& back_;
    size_t preparedPixels_ = 0;  // pixels of the back buffer whose pages are ready
    UniqueBrush accent_;
    UniqueBrush black_;
    UniqueBrush white_;
    UniqueFont font_;
    int fontDpi_ = 0;
    TextSize colourText_ = {0, 0};
};
