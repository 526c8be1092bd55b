#pragma once
#include "base/key_table.h"
#include "edit/annotations.h"
#include "edit/text_editing.h"

// What a key asks of the editor, beside what it asks of the selection.
enum class EditCommand : unsigned char {
    None, ChooseTool, PickColour, CustomColour, Pin, Undo, Redo, Thinner, Wider, RemoveMark,
    // While a text is typed:
    EndText,     // the text ends; the key is done
    NewLine,     // a new line in the text
    EndAndPass,  // the text ends and the key goes on to the overlay (copy, save)
    Pass,        // the key goes on to the overlay as it is (Esc: the overlay's Esc ends the text)
    EraseBefore, EraseAfter, MoveCaret,
};

struct EditAction {
    EditCommand command;
    Tool tool;  // ChooseTool: which
};

struct TypingAction {
    EditCommand command;
    CaretMove caret;  // MoveCaret: where
};

// With a selection or while choosing, no text typed.
extern const KeyRow EDITING_KEYS[];
// While a text is typed. Other keys do nothing: the letters arrive as
// characters.
extern const KeyRow TYPING_KEYS[];
// Characters, wherever the layout puts them, with no text typed.
extern const KeyRow EDITING_CHARACTERS[];

// virtualKey is a Win32 VK_ code; ctrl and shift tell which modifiers are down.
EditAction editActionForKey(unsigned virtualKey, bool ctrl, bool shift);
TypingAction typingActionForKey(unsigned virtualKey, bool ctrl, bool shift);
// The width keys are characters, wherever the layout puts them.
EditAction editActionForChar(wchar_t c);
