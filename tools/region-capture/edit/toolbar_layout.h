#pragma once
#include "edit/annotations.h"
#include "base/geometry.h"
#include "base/texts.h"

// The toolbar beside the selection, as data: the tools, the palette and the
// chosen colour and width (which offers any colour), then undo, redo, long
// capture, pin, save and copy, and close. Sizes are at 96 dots per inch and grow
// with the screen's.
enum class ToolbarAction : unsigned char {
    ChooseTool, ChooseColour, CustomColour, Undo, Redo, LongCapture, Pin, Save, Copy, Close
};

struct ToolbarButton {
    ToolbarAction action;
    unsigned char value;    // ChooseTool: the Tool; ChooseColour: the palette index
    signed char picture;    // the picture's place in the toolbar strip, -1 for none
    bool groupStart;        // a gap before it
};

// The buttons by place: first one per drawing tool, in the order of the list
// of tools (edit/drawing_tools.cpp) and with its row's picture, then the
// palette and the commands.
struct ToolbarButtons {
    ToolbarButton operator[](int index) const;
};
extern const ToolbarButtons TOOLBAR_BUTTONS;
// One per tooltip in Texts::toolbarTips.
constexpr int TOOLBAR_BUTTON_COUNT = TOOLBAR_TIP_COUNT;
// The place in Texts::toolbarTips of the tooltip of the button at index: a
// tool's comes from its row.
int toolbarTip(int index);

constexpr int TOOLBAR_ICON = 16;       // the pictures' size
constexpr int TOOLBAR_BUTTON = 36;     // a button's side: a target hit at the first try
constexpr int TOOLBAR_SWATCH = 24;     // a colour swatch's width
constexpr int TOOLBAR_PADDING = 3;
constexpr int TOOLBAR_GROUP_GAP = 8;
constexpr int TOOLBAR_DISTANCE = 10;   // from the selection, clear of its grips

// Below the selection, right-aligned with it; above it where there is no
// room below; beside it, right or left, level with its bottom, where there
// is room neither above nor below; over its bottom edge only where the
// canvas has no room outside it. Always on the canvas when the canvas is
// wide enough.
Box toolbarPlacement(const Box& selection, const Box& canvas, int dpi);
Box toolbarButtonBox(const Box& toolbar, int index, int dpi);
// The button under p, or -1.
int toolbarButtonAt(const Box& toolbar, Point p, int dpi);
// A tooltip of the given size for a button: below the toolbar, or above it
// when there is no room below, starting at the button, inside the canvas.
Box tooltipPlacement(const Box& button, const Box& toolbar, int width, int height, const Box& canvas);
