#include "capture/key_actions.h"

#include <windows.h>

namespace {
constexpr unsigned char C(KeyCommand command) { return static_cast<unsigned char>(command); }
// A direction as a row's detail: dx and dy, each from -1 to 1, in two bits each.
constexpr unsigned char STEP(int dx, int dy) { return static_cast<unsigned char>((dx & 3) | (dy & 3) << 2); }
// Two bits back to -1, 0 or 1.
int stepOf(unsigned bits) { return static_cast<int>((bits & 3) ^ 2) - 2; }

}  // namespace

const KeyRow CHOOSING_KEYS[] = {
    {VK_RETURN, ANY_MODS, 0, C(KeyCommand::Copy)},
    {'C', CTRL | ANY_SHIFT, 0, C(KeyCommand::Copy)},
    {'S', CTRL | ANY_SHIFT, 0, C(KeyCommand::Save)},
    {'S', PLAIN, 0, C(KeyCommand::LongCapture)},
    // The last capture's region; again, the one before.
    {'H', PLAIN, 0, C(KeyCommand::Recall)},
    // The history's pictures; again, back to choosing (the strip's own keys).
    {'H', SHIFT, 0, C(KeyCommand::History)},
    {VK_ESCAPE, ANY_MODS, 0, C(KeyCommand::Cancel)},
    {VK_LEFT, ANY_CTRL, STEP(-1, 0), C(KeyCommand::Move)},
    {VK_RIGHT, ANY_CTRL, STEP(1, 0), C(KeyCommand::Move)},
    {VK_UP, ANY_CTRL, STEP(0, -1), C(KeyCommand::Move)},
    {VK_DOWN, ANY_CTRL, STEP(0, 1), C(KeyCommand::Move)},
    // Shift+Left/Up shrink, Shift+Right/Down grow the box from its right and bottom edges.
    {VK_LEFT, SHIFT | ANY_CTRL, STEP(-1, 0), C(KeyCommand::Resize)},
    {VK_RIGHT, SHIFT | ANY_CTRL, STEP(1, 0), C(KeyCommand::Resize)},
    {VK_UP, SHIFT | ANY_CTRL, STEP(0, -1), C(KeyCommand::Resize)},
    {VK_DOWN, SHIFT | ANY_CTRL, STEP(0, 1), C(KeyCommand::Resize)},
    // With Ctrl down the outline follows child controls.
    {VK_CONTROL, ANY_MODS, 0, C(KeyCommand::Outline)},
    {},
};

const KeyRow STRIP_KEYS[] = {
    {VK_RETURN, ANY_MODS, 0, C(KeyCommand::Copy)},
    {'C', CTRL | ANY_SHIFT, 0, C(KeyCommand::Copy)},
    {'S', CTRL | ANY_SHIFT, 0, C(KeyCommand::Save)},
    {VK_F3, ANY_MODS, 0, C(KeyCommand::Pin)},
    {VK_DELETE, ANY_MODS, 0, C(KeyCommand::Remove)},
    // Esc, or the key that showed the strip: back to choosing.
    {VK_ESCAPE, ANY_MODS, 0, C(KeyCommand::Cancel)},
    {'H', SHIFT, 0, C(KeyCommand::Cancel)},
    // Left and Up choose the newer picture, Right and Down the older.
    {VK_LEFT, ANY_MODS, STEP(-1, 0), C(KeyCommand::Move)},
    {VK_RIGHT, ANY_MODS, STEP(1, 0), C(KeyCommand::Move)},
    {VK_UP, ANY_MODS, STEP(0, -1), C(KeyCommand::Move)},
    {VK_DOWN, ANY_MODS, STEP(0, 1), C(KeyCommand::Move)},
    {},
};

KeyAction actionForKey(unsigned virtualKey, bool ctrl, bool shift, const KeyRow* table) {
    const KeyRow* row = findKey(table, virtualKey, heldMods(ctrl, shift));
    if (!row) return KeyAction{KeyCommand::None, 0, 0};
    return KeyAction{static_cast<KeyCommand>(row->action), stepOf(row->detail), stepOf(row->detail >> 2u)};
}
