#include <gtest/gtest.h>
#include <windows.h>

#include "capture/key_actions.h"

namespace {

TEST(RegionCaptureKeys, EachKeyAndModifierAsksForItsCommand) {
    const struct {
        unsigned key;
        bool ctrl, shift;
        KeyCommand command;
        int dx, dy;
    } cases[] = {
        {VK_RETURN, false, false, KeyCommand::Copy, 0, 0},
        {'C', true, false, KeyCommand::Copy, 0, 0},
        {'C', false, false, KeyCommand::None, 0, 0},
        {'S', true, false, KeyCommand::Save, 0, 0},
        {'S', false, false, KeyCommand::LongCapture, 0, 0},
        {'S', false, true, KeyCommand::None, 0, 0},
        {VK_ESCAPE, false, false, KeyCommand::Cancel, 0, 0},
        {VK_LEFT, false, false, KeyCommand::Move, -1, 0},
        {VK_RIGHT, false, false, KeyCommand::Move, 1, 0},
        {VK_UP, false, false, KeyCommand::Move, 0, -1},
        {VK_DOWN, false, false, KeyCommand::Move, 0, 1},
        {VK_LEFT, false, true, KeyCommand::Resize, -1, 0},
        {VK_DOWN, false, true, KeyCommand::Resize, 0, 1},
        {'A', false, false, KeyCommand::None, 0, 0},
        {'H', false, false, KeyCommand::Recall, 0, 0},
        {'H', true, false, KeyCommand::None, 0, 0},
        // With Shift: the history's strip.
        {'H', false, true, KeyCommand::History, 0, 0},
        {'H', true, true, KeyCommand::None, 0, 0},
    };
    for (const auto& c : cases) {
        const KeyAction action = actionForKey(c.key, c.ctrl, c.shift);
        EXPECT_EQ(action.command, c.command) << c.key << " ctrl " << c.ctrl << " shift " << c.shift;
        EXPECT_EQ(action.dx, c.dx) << c.key;
        EXPECT_EQ(action.dy, c.dy) << c.key;
    }
}

TEST(RegionCaptureKeys, TheHistorysStripHasKeysOfItsOwn) {
    const struct {
        unsigned key;
        bool ctrl, shift;
        KeyCommand command;
        int step;
    } cases[] = {
        {VK_RETURN, false, false, KeyCommand::Copy, 0},
        {'C', true, false, KeyCommand::Copy, 0},
        {'C', false, false, KeyCommand::None, 0},
        {'S', true, false, KeyCommand::Save, 0},
        // Neither a long capture nor H's region while the strip shows.
        {'S', false, false, KeyCommand::None, 0},
        {'H', false, false, KeyCommand::None, 0},
        {VK_F3, false, false, KeyCommand::Pin, 0},
        {VK_DELETE, false, false, KeyCommand::Remove, 0},
        {VK_ESCAPE, false, false, KeyCommand::Cancel, 0},
        {'H', false, true, KeyCommand::Cancel, 0},
        {VK_LEFT, false, false, KeyCommand::Move, -1},
        {VK_UP, false, false, KeyCommand::Move, -1},
        {VK_RIGHT, false, false, KeyCommand::Move, 1},
        {VK_DOWN, false, true, KeyCommand::Move, 1},
        {'R', false, false, KeyCommand::None, 0},
    };
    for (const auto& c : cases) {
        const KeyAction action = actionForKey(c.key, c.ctrl, c.shift, STRIP_KEYS);
        EXPECT_EQ(action.command, c.command) << c.key << " ctrl " << c.ctrl << " shift " << c.shift;
        EXPECT_EQ(action.dx + action.dy, c.step) << c.key;
    }
}

}  // namespace
