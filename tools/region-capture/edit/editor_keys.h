#pragma once
#include "edit/annotations.h"

// What a key asks of the editor, beside what it asks of the selection.
enum class EditCommand { None, ChooseTool, PickColour, CustomColour, Pin, Undo, Redo, Thinner, Wider };

struct EditAction {
    EditCommand command;
    Tool tool;  // ChooseTool: which
};

// virtualKey is a Win32 VK_ code; ctrl and shift tell which modifiers are down.
EditAction editActionForKey(unsigned virtualKey, bool ctrl, bool shift);
// The width keys are characters, wherever the layout puts them.
EditAction editActionForChar(wchar_t c);
