// A caption tab lit by the pointer goes out when the pointer leaves it, also
// where the tab's mouse capture sees no move: across the window's top or right
// edge onto the desktop, or by a jump onto another program's window. Moved at
// the X level, where a user's pointer moves.
#include "controls_fixture.h"

TEST_F(Controls, ALitCaptionTabGoesOutWhenThePointerLeavesItAnyWay) {
    TitledWindow other("another program");
    start();
    RECT frame;
    GetWindowRect(launcher.main(), &frame);
    const POINT onOther = middleOf(other.hwnd());
    struct Way {
        const char* name;
        int id;
        const char* normal;
        const char* hover;
        POINT step;  // each of three steps from the tab's middle; none: one jump onto the other window
    };
    const Way ways[] = {
        {"close, across the top edge", ID_CLOSE, "close_normal.bmp", "close_hover.bmp", {0, -8}},
        {"close, across the right edge", ID_CLOSE, "close_normal.bmp", "close_hover.bmp", {12, 0}},
        {"close, a jump onto another program", ID_CLOSE, "close_normal.bmp", "close_hover.bmp", {0, 0}},
        {"minimise, across the top edge", ID_MINIMISE, "min_normal.bmp", "min_hover.bmp", {0, -8}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const HWND tab = control(way.id);
        const POINT middle = middleOf(tab);
        ASSERT_TRUE(moveMouseTo(middle, Input::X));
        ASSERT_TRUE(shows(tab, way.hover));
        if (way.step.x == 0 && way.step.y == 0) {
            ASSERT_TRUE(moveMouseTo(onOther, Input::X));
        } else {
            for (int i = 1; i <= 3; ++i) ASSERT_TRUE(moveMouseTo({middle.x + way.step.x * i, middle.y + way.step.y * i}, Input::X));
            POINT at;
            GetCursorPos(&at);
            ASSERT_FALSE(PtInRect(&frame, at)) << "still over the window";
        }
        EXPECT_TRUE(shows(tab, way.normal));
    }
}

// A tab held down while another window takes the mouse away from it (as a
// menu or a move loop does): the tab no longer sees the pointer or the
// release and must show its normal picture. The test's own window takes the
// capture through input state shared with the launcher's thread, and keeps
// it, so no later move can give it back to the tab.
TEST_F(Controls, AHeldCaptionTabGoesOutWhenTheSystemTakesTheMouse) {
    start();
    const HWND tab = control(ID_CLOSE);
    moveMouseTo(middleOf(tab));
    pressLeft();
    ASSERT_TRUE(shows(tab, "close_pressed.bmp"));
    ASSERT_EQ(launcherThread().hwndCapture, tab);
    FocusWindow taker;  // a window of this thread
    const DWORD ours = GetCurrentThreadId();
    const DWORD theirs = GetWindowThreadProcessId(launcher.main(), nullptr);
    ASSERT_TRUE(AttachThreadInput(ours, theirs, TRUE));
    SetCapture(taker.hwnd());
    const bool taken = waitUntil([&] { return launcherThread().hwndCapture == taker.hwnd(); });
    EXPECT_TRUE(taken);
    EXPECT_TRUE(shows(tab, "close_normal.bmp"));
    ReleaseCapture();
    AttachThreadInput(ours, theirs, FALSE);
    releaseLeft();
    EXPECT_TRUE(launcher.running());
}
