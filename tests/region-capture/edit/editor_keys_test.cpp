#include <gtest/gtest.h>

#include "edit/editor_keys.h"

namespace {

TEST(RegionCaptureEditorKeys, LettersChooseToolsAndChordsUndoAndRedo) {
    const struct {
        unsigned key;
        bool ctrl, shift;
        EditCommand command;
        Tool tool;
    } cases[] = {
        {'R', false, false, EditCommand::ChooseTool, Tool::Rectangle},
        {'E', false, false, EditCommand::ChooseTool, Tool::Ellipse},
        {'A', false, false, EditCommand::ChooseTool, Tool::Arrow},
        {'L', false, false, EditCommand::ChooseTool, Tool::Line},
        {'P', false, false, EditCommand::ChooseTool, Tool::Pen},
        {'M', false, false, EditCommand::ChooseTool, Tool::Marker},
        {'T', false, false, EditCommand::ChooseTool, Tool::Text},
        {'B', false, false, EditCommand::ChooseTool, Tool::Mosaic},
        {'N', false, false, EditCommand::ChooseTool, Tool::Step},
        {'C', false, false, EditCommand::PickColour, Tool::None},
        {'C', true, false, EditCommand::None, Tool::None},  // Ctrl+C copies
        {'C', false, true, EditCommand::CustomColour, Tool::None},
        {'R', false, true, EditCommand::None, Tool::None},
        {'S', true, false, EditCommand::None, Tool::None},
        {VK_F3, false, false, EditCommand::Pin, Tool::None},
        {'Z', true, false, EditCommand::Undo, Tool::None},
        {'Z', true, true, EditCommand::Redo, Tool::None},
        {'Y', true, false, EditCommand::Redo, Tool::None},
        {'Y', true, true, EditCommand::None, Tool::None},
        {'Z', false, false, EditCommand::None, Tool::None},
        {VK_RETURN, false, false, EditCommand::None, Tool::None},
    };
    for (const auto& c : cases) {
        const EditAction action = editActionForKey(c.key, c.ctrl, c.shift);
        EXPECT_EQ(action.command, c.command) << c.key << " ctrl " << c.ctrl << " shift " << c.shift;
        EXPECT_EQ(action.tool, c.tool) << c.key;
    }
    EXPECT_EQ(editActionForChar(L'[').command, EditCommand::Thinner);
    EXPECT_EQ(editActionForChar(L']').command, EditCommand::Wider);
    EXPECT_EQ(editActionForChar(L'r').command, EditCommand::None);
}

}  // namespace
