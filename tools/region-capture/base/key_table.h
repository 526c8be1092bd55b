#pragma once

// What a key means in one context is a table of rows: the key, the
// modifiers it needs and the action it asks for. Looking a key up finds the
// first row that fits; the README's key lists are checked against the same
// rows, so a key is added or changed in one row. A table ends with a row
// whose key is 0.

// The modifiers a row needs (CTRL, SHIFT, both or PLAIN), and which of them
// it does not look at (ANY_CTRL, ANY_SHIFT).
enum KeyMods : unsigned char {
    PLAIN = 0,
    CTRL = 1,
    SHIFT = 2,
    CTRL_SHIFT = CTRL | SHIFT,
    ANY_CTRL = 4,
    ANY_SHIFT = 8,
    ANY_MODS = ANY_CTRL | ANY_SHIFT,
};

struct KeyRow {
    unsigned char key;         // a Win32 VK_ code, or a character for the character tables
    unsigned char mods : 4;    // KeyMods
    unsigned char detail : 4;  // what the action needs beside: a tool, a direction
    unsigned char action;      // the context's own action
};

// The modifiers held, as KeyMods' CTRL and SHIFT bits.
inline unsigned heldMods(bool ctrl, bool shift) { return (ctrl ? CTRL : 0) | (shift ? SHIFT : 0); }

// The modifiers held now, for the message being handled.
unsigned heldModsNow();

// The first row of the table for key with the modifiers held, or nullptr.
const KeyRow* findKey(const KeyRow* table, unsigned key, unsigned held);
