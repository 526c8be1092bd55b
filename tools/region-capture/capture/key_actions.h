#pragma once
#include "base/key_table.h"

// What a key press asks of the overlay.
enum class KeyCommand : unsigned char { None, Copy, Save, Cancel, Move, Resize, LongCapture, Recall, Outline, History, Pin, Remove };

struct KeyAction {
    KeyCommand command;
    int dx;  // Move: offset; Resize: change of width
    int dy;  // Move: offset; Resize: change of height
};

// The overlay's keys, while choosing and with a selection, after the
// editing keys have had theirs.
extern const KeyRow CHOOSING_KEYS[];

// The keys while the history's strip shows (capture/history_strip.h): Copy,
// Save, Pin, Remove the chosen picture, Move the choice by dx + dy, Cancel
// back to choosing.
extern const KeyRow STRIP_KEYS[];

// virtualKey is a Win32 VK_ code; ctrl and shift tell which modifiers are down.
KeyAction actionForKey(unsigned virtualKey, bool ctrl, bool shift, const KeyRow* table = CHOOSING_KEYS);
