#pragma once
#include <windows.h>

#include "base/picture.h"
#include "edit/editor.h"
#include "edit/toolbar_layout.h"

// The toolbar's pictures: a 4-bit packed DIB (as a BMP resource holds it)
// whose palette index is each pixel's coverage.
class ToolbarPictures {
public:
    // Takes the strip from the program's bitmap resource.
    bool load(int resourceId);
    // Takes the strip from a packed DIB in memory that outlives this.
    bool use(const void* packedDib, size_t size);
    // Coverage 0 (none) to 15 (full) of picture index at x, y.
    unsigned coverage(int index, int x, int y) const;

private:
    const unsigned char* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
};

// What the toolbar shows as chosen, lit and unavailable.
struct ToolbarLook {
    Tool tool;
    int hovered;  // button index, -1 for none
    bool canUndo;
    bool canRedo;
    int dpi;
    COLORREF colour;  // the chosen colour, shown with the width
    int width;        // what the width keys change now
};

// A dark panel with a light rim, as the toolbar and its tooltips are.
void paintPanel(Picture& target, const Box& box, const Box& clip);
// A line of a panel's light text in place, vertically centred, within clip.
void paintPanelText(Picture& target, const Box& place, const wchar_t* text, HFONT font, UINT format, const Box& clip);
// Paints the toolbar into target, within clip.
void paintToolbar(Picture& target, const Box& toolbar, const ToolbarLook& look, const ToolbarPictures& pictures,
                  const Box& clip);
// Paints a tooltip box with its text, within clip.
void paintTooltip(Picture& target, const Box& tip, const wchar_t* text, HFONT font, const Box& clip);
// The size of a line of text in a font.
SIZE textSize(const wchar_t* text, HFONT font);
