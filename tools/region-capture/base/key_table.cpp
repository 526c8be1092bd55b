#include "base/key_table.h"

#include <windows.h>

const KeyRow* findKey(const KeyRow* table, unsigned key, unsigned held) {
    for (const KeyRow* row = table; row->key; ++row) {
        // The modifiers the row looks at must be held as it says.
        const unsigned looked = ~(row->mods >> 2) & CTRL_SHIFT;
        if (row->key == key && ((held ^ row->mods) & looked) == 0) return row;
    }
    return nullptr;
}

unsigned heldModsNow() { return heldMods(GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0); }
