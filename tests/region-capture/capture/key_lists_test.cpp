#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "capture/key_actions.h"
#include "edit/editor_keys.h"
#include "pin/pin_window.h"
#include "scroll/long_view.h"

namespace {

// The names the README gives keys.
const struct {
    unsigned key;
    const char* name;
} KEY_NAMES[] = {
    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},   {VK_BACK, "Backspace"}, {VK_DELETE, "Delete"},
    {VK_LEFT, "Left"},    {VK_RIGHT, "Right"},  {VK_UP, "Up"},          {VK_DOWN, "Down"},
    {VK_HOME, "Home"},    {VK_END, "End"},      {VK_PRIOR, "Page Up"},  {VK_NEXT, "Page Down"},
    {VK_F3, "F3"},        {VK_CONTROL, "Ctrl"},
};

// A row as the README writes it: the modifiers the row needs, then the key.
std::string nameOf(const KeyRow& row, bool characters) {
    std::string name = row.mods & CTRL ? "Ctrl+" : "";
    if (row.mods & SHIFT) name += "Shift+";
    if (characters || (row.key >= 'A' && row.key <= 'Z') || (row.key >= '0' && row.key <= '9'))
        return name + static_cast<char>(row.key);
    for (const auto& known : KEY_NAMES)
        if (known.key == row.key) return name + known.name;
    return name + "key " + std::to_string(row.key);
}

void addNames(std::set<std::string>& names, const KeyRow* rows, bool characters = false) {
    for (const KeyRow* row = rows; row->key; ++row) names.insert(nameOf(*row, characters));
}

// The keys in the first column of the README's table whose header starts
// with the title: every `name` in the cells of that column.
std::set<std::string> readmeKeys(const std::string& title) {
    std::ifstream file(ZELVIK_README);
    std::set<std::string> names;
    std::string line;
    bool inTable = false;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inTable) {
            inTable = line.rfind("| " + title + " |", 0) == 0;
            continue;
        }
        if (line.empty() || line[0] != '|') break;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const size_t close = cell.find('`', open + 1);
            names.insert(cell.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return names;
}

std::string listed(const std::set<std::string>& names, const std::set<std::string>& others) {
    std::string out;
    for (const auto& name : names)
        if (!others.count(name)) out += " " + name;
    return out;
}

TEST(RegionCaptureKeyLists, TheReadmeListsEachContextsKeysAsItsTableHasThem) {
    std::set<std::string> choosing, strip, editing, typing, pin, longView;
    addNames(choosing, CHOOSING_KEYS);
    addNames(strip, STRIP_KEYS);
    addNames(editing, EDITING_KEYS);
    addNames(editing, EDITING_CHARACTERS, true);
    addNames(typing, TYPING_KEYS);
    addNames(pin, PIN_KEYS);
    addNames(longView, LONG_VIEW_KEYS);
    const struct {
        const char* title;
        const std::set<std::string>& table;
    } contexts[] = {
        {"Keys while choosing", choosing},
        {"Keys of the history's strip", strip},
        {"Keys with a selection", editing},
        {"Keys while a text is typed", typing},
        {"Keys of a pin", pin},
        {"Keys of the long capture's window", longView},
    };
    for (const auto& context : contexts) {
        const std::set<std::string> readme = readmeKeys(context.title);
        EXPECT_FALSE(readme.empty()) << "the README has no table \"" << context.title << "\"";
        EXPECT_EQ(listed(context.table, readme), "") << context.title << ": in the tool, not in the README";
        EXPECT_EQ(listed(readme, context.table), "") << context.title << ": in the README, not in the tool";
    }
}

// Undo and redo mean the same wherever they mean anything: the typing and
// editing tables both end with the one set of undo rows, which no earlier
// row of theirs takes over.
TEST(RegionCaptureKeyLists, UndoAndRedoAreTheSameKeysWhileEditingAndTyping) {
    const struct {
        unsigned key;
        bool shift;
        EditCommand command;
    } cases[] = {
        {'Z', false, EditCommand::Undo},
        {'Z', true, EditCommand::Redo},
        {'Y', false, EditCommand::Redo},
        {'Y', true, EditCommand::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editActionForKey(c.key, true, c.shift).command, c.command) << c.key << " shift " << c.shift;
        EXPECT_EQ(typingActionForKey(c.key, true, c.shift).command, c.command) << c.key << " shift " << c.shift;
    }
}

}  // namespace
