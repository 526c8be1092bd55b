#include "edit/editor_keys.h"

#include <windows.h>

namespace {
constexpr unsigned char E(EditCommand command) { return static_cast<unsigned char>(command); }
constexpr unsigned char T(Tool tool) { return static_cast<unsigned char>(tool); }
constexpr unsigned char M(CaretMove move) { return static_cast<unsigned char>(move); }
}  // namespace

// Undo and redo, the same rows wherever they mean anything: the editing and
// the typing tables end with them.
#define UNDO_ROWS                                  \
    {'Z', CTRL, 0, E(EditCommand::Undo)},          \
    {'Z', CTRL_SHIFT, 0, E(EditCommand::Redo)},    \
    {'Y', CTRL, 0, E(EditCommand::Redo)}

const KeyRow EDITING_KEYS[] = {
    {'R', PLAIN, T(Tool::Rectangle), E(EditCommand::ChooseTool)},
    {'E', PLAIN, T(Tool::Ellipse), E(EditCommand::ChooseTool)},
    {'A', PLAIN, T(Tool::Arrow), E(EditCommand::ChooseTool)},
    {'L', PLAIN, T(Tool::Line), E(EditCommand::ChooseTool)},
    {'P', PLAIN, T(Tool::Pen), E(EditCommand::ChooseTool)},
    {'M', PLAIN, T(Tool::Marker), E(EditCommand::ChooseTool)},
    {'T', PLAIN, T(Tool::Text), E(EditCommand::ChooseTool)},
    {'B', PLAIN, T(Tool::Mosaic), E(EditCommand::ChooseTool)},
    {'N', PLAIN, T(Tool::Step), E(EditCommand::ChooseTool)},
    // With a selection the quick palette; while choosing the pixel's colour copied.
    {'C', PLAIN, 0, E(EditCommand::PickColour)},
    {'C', SHIFT, 0, E(EditCommand::CustomColour)},
    {VK_F3, ANY_SHIFT, 0, E(EditCommand::Pin)},
    {VK_DELETE, ANY_MODS, 0, E(EditCommand::RemoveMark)},
    UNDO_ROWS,
    {},
};

const KeyRow TYPING_KEYS[] = {
    {'C', CTRL | ANY_SHIFT, 0, E(EditCommand::EndAndPass)},
    {'S', CTRL | ANY_SHIFT, 0, E(EditCommand::EndAndPass)},
    {VK_ESCAPE, ANY_MODS, 0, E(EditCommand::Pass)},
    {VK_RETURN, ANY_CTRL, 0, E(EditCommand::EndText)},
    {VK_RETURN, SHIFT | ANY_CTRL, 0, E(EditCommand::NewLine)},
    {VK_BACK, ANY_MODS, 0, E(EditCommand::EraseBefore)},
    {VK_DELETE, ANY_MODS, 0, E(EditCommand::EraseAfter)},
    {VK_LEFT, ANY_MODS, M(CaretMove::Left), E(EditCommand::MoveCaret)},
    {VK_RIGHT, ANY_MODS, M(CaretMove::Right), E(EditCommand::MoveCaret)},
    {VK_UP, ANY_MODS, M(CaretMove::Up), E(EditCommand::MoveCaret)},
    {VK_DOWN, ANY_MODS, M(CaretMove::Down), E(EditCommand::MoveCaret)},
    {VK_HOME, ANY_MODS, M(CaretMove::Home), E(EditCommand::MoveCaret)},
    {VK_END, ANY_MODS, M(CaretMove::End), E(EditCommand::MoveCaret)},
    // The text ends, and then F3 pins as it does without one.
    {VK_F3, ANY_MODS, 0, E(EditCommand::Pin)},
    UNDO_ROWS,
    {},
};

const KeyRow EDITING_CHARACTERS[] = {
    {'[', ANY_MODS, 0, E(EditCommand::Thinner)},
    {']', ANY_MODS, 0, E(EditCommand::Wider)},
    {},
};

EditAction editActionForKey(unsigned virtualKey, bool ctrl, bool shift) {
    const KeyRow* row = findKey(EDITING_KEYS, virtualKey, heldMods(ctrl, shift));
    if (!row) return {EditCommand::None, Tool::None};
    return {static_cast<EditCommand>(row->action), static_cast<Tool>(row->detail)};
}

TypingAction typingActionForKey(unsigned virtualKey, bool ctrl, bool shift) {
    const KeyRow* row = findKey(TYPING_KEYS, virtualKey, heldMods(ctrl, shift));
    if (!row) return {EditCommand::None, CaretMove::Left};
    return {static_cast<EditCommand>(row->action), static_cast<CaretMove>(row->detail)};
}

EditAction editActionForChar(wchar_t c) {
    const KeyRow* row = findKey(EDITING_CHARACTERS, c, PLAIN);
    if (!row) return {EditCommand::None, Tool::None};
    return {static_cast<EditCommand>(row->action), Tool::None};
}
