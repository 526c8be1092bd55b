#include "edit/toolbar_layout.h"

#include "edit/drawing_tools.h"
#include "edit/editor.h"
#include "base/texts.h"

namespace {
// Every tool but Tool::None has a button.
constexpr int TOOL_BUTTONS = DRAWING_TOOL_COUNT - 1;

constexpr ToolbarButton swatch(int index) {
    return ToolbarButton{ToolbarAction::ChooseColour, static_cast<unsigned char>(index), -1, index == 0};
}
constexpr ToolbarButton command(ToolbarAction action, int picture, bool groupStart = false) {
    return ToolbarButton{action, 0, static_cast<signed char>(picture), groupStart};
}

// The buttons after the tools'. The pictures' order is the strip's, drawn by res/draw_pictures.py.
constexpr ToolbarButton OTHER_BUTTONS[] = {
    swatch(0), swatch(1), swatch(2), swatch(3), swatch(4), swatch(5), command(ToolbarAction::CustomColour, -1),
    command(ToolbarAction::Undo, 9, true), command(ToolbarAction::Redo, 10),
    command(ToolbarAction::LongCapture, 14, true), command(ToolbarAction::Pin, 11), command(ToolbarAction::Save, 12), command(ToolbarAction::Copy, 13),
    command(ToolbarAction::Close, 15, true),
};
constexpr int BUTTON_COUNT = TOOL_BUTTONS + sizeof OTHER_BUTTONS / sizeof OTHER_BUTTONS[0];
static_assert(BUTTON_COUNT == TOOLBAR_BUTTON_COUNT, "one tooltip per button");
}  // namespace

const ToolbarButtons TOOLBAR_BUTTONS{};

// A tool's button is its row's, Tool::None's row left out.
ToolbarButton ToolbarButtons::operator[](int index) const {
    if (index >= TOOL_BUTTONS) return OTHER_BUTTONS[index - TOOL_BUTTONS];
    const DrawingTool& tool = DRAWING_TOOLS[index + 1];
    return ToolbarButton{ToolbarAction::ChooseTool, static_cast<unsigned char>(index + 1), tool.picture, false};
}

int toolbarTip(int index) { return index < TOOL_BUTTONS ? DRAWING_TOOLS[index + 1].tip : index; }

namespace {
// Left edges of the buttons from the toolbar's left, at 96 dpi; the last entry is the toolbar's width.
int unscaledLeft(int index) {
    int x = TOOLBAR_PADDING;
    for (int i = 0; i < index && i < TOOLBAR_BUTTON_COUNT; ++i) {
        x += TOOLBAR_BUTTONS[i].action == ToolbarAction::ChooseColour ? TOOLBAR_SWATCH : TOOLBAR_BUTTON;
        if (i + 1 < TOOLBAR_BUTTON_COUNT && TOOLBAR_BUTTONS[i + 1].groupStart) x += TOOLBAR_GROUP_GAP;
    }
    return x;
}
}  // namespace

Box toolbarPlacement(const Box& selection, const Box& canvas, int dpi) {
    const int width = scaled(unscaledLeft(TOOLBAR_BUTTON_COUNT) + TOOLBAR_PADDING, dpi);
    const int height = scaled(TOOLBAR_BUTTON + 2 * TOOLBAR_PADDING, dpi);
    const int distance = scaled(TOOLBAR_DISTANCE, dpi);
    int left = larger(canvas.left, smaller(selection.right - width, canvas.right - width));
    int top = selection.bottom + distance;
    if (top + height > canvas.bottom) {
        top = selection.top - distance - height;
        if (top < canvas.top) {
            // Level with the selection's bottom, beside it where there is room.
            top = larger(canvas.top, selection.bottom - distance - height);
            if (selection.right + distance + width <= canvas.right) left = selection.right + distance;
            else if (selection.left - distance - width >= canvas.left) left = selection.left - distance - width;
        }
    }
    return boxOfSize(left, top, width, height);
}

Box toolbarButtonBox(const Box& toolbar, int index, int dpi) {
    const int width = TOOLBAR_BUTTONS[index].action == ToolbarAction::ChooseColour ? TOOLBAR_SWATCH : TOOLBAR_BUTTON;
    const int left = toolbar.left + scaled(unscaledLeft(index), dpi);
    const int right = toolbar.left + scaled(unscaledLeft(index) + width, dpi);
    const int top = toolbar.top + scaled(TOOLBAR_PADDING, dpi);
    return Box{left, top, right, top + scaled(TOOLBAR_BUTTON, dpi)};
}

int toolbarButtonAt(const Box& toolbar, Point p, int dpi) {
    if (!toolbar.contains(p)) return -1;
    for (int i = 0; i < TOOLBAR_BUTTON_COUNT; ++i)
        if (toolbarButtonBox(toolbar, i, dpi).contains(p)) return i;
    return -1;
}

Box tooltipPlacement(const Box& button, const Box& toolbar, int width, int height, const Box& canvas) {
    int top = toolbar.bottom + 2;
    if (top + height > canvas.bottom) top = toolbar.top - 2 - height;
    const int left = larger(canvas.left, smaller(button.left, canvas.right - width));
    return boxOfSize(left, top, width, height);
}
