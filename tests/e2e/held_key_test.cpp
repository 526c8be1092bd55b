// F2 held down: the keyboard repeats its key-down until the key comes up,
// and every key-down is a press of its own.
#include "launcher_fixture.h"

TEST_F(Launcher, AHeldF2CapturesOnEveryOtherKeyDownItRepeats) {
    start();
    struct Hold {
        int keyDowns;  // the first and its repeats
        size_t captures;
    };
    static const Hold holds[] = {{1, 1}, {4, 2}, {5, 3}};
    for (const Hold& hold : holds) {
        SCOPED_TRACE(std::to_string(hold.keyDowns) + " key-downs");
        if (stateText() != RUNNING_STATE) pressF2(RUNNING_STATE);  // a plain press re-arms
        recorder->clear();
        focus->activate();
        for (int i = 1; i <= hold.keyDowns; ++i) {
            if (GetForegroundWindow() != focus->hwnd()) focus->activate();
            sendKey(VK_F2, false);
            // Each key-down is handled before the next repeat comes, as at a keyboard's repeat rate.
            const std::string expected = i % 2 ? STOPPED_STATE : RUNNING_STATE;
            ASSERT_TRUE(waitUntil([&] { return stateText() == expected; })) << "key-down " << i;
        }
        sendKey(VK_F2, true);
        size_t captures = 0;
        for (const KeyEvent& event : injectedChords()) captures += event.vkCode == VK_SNAPSHOT && !event.up;
        EXPECT_EQ(captures, hold.captures);
    }
}
