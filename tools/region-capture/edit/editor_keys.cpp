#include "edit/editor_keys.h"

#include <windows.h>

namespace {
const struct {
    unsigned key;
    Tool tool;
} TOOL_KEYS[] = {
    {'R', Tool::Rectangle}, {'E', Tool::Ellipse}, {'A', Tool::Arrow}, {'L', Tool::Line},  {'P', Tool::Pen},
    {'M', Tool::Marker},    {'T', Tool::Text},    {'B', Tool::Mosaic}, {'N', Tool::Step},
};
}  // namespace

EditAction editActionForKey(unsigned virtualKey, bool ctrl, bool shift) {
    if (ctrl) {
        if (virtualKey == 'Z') return {shift ? EditCommand::Redo : EditCommand::Undo, Tool::None};
        if (virtualKey == 'Y' && !shift) return {EditCommand::Redo, Tool::None};
        return {EditCommand::None, Tool::None};
    }
    if (virtualKey == VK_F3) return {EditCommand::Pin, Tool::None};
    if (shift) return {virtualKey == 'C' ? EditCommand::CustomColour : EditCommand::None, Tool::None};
    if (virtualKey == 'C') return {EditCommand::PickColour, Tool::None};
    for (const auto& row : TOOL_KEYS)
        if (row.key == virtualKey) return {EditCommand::ChooseTool, row.tool};
    return {EditCommand::None, Tool::None};
}

EditAction editActionForChar(wchar_t c) {
    if (c == L'[') return {EditCommand::Thinner, Tool::None};
    if (c == L']') return {EditCommand::Wider, Tool::None};
    return {EditCommand::None, Tool::None};
}
