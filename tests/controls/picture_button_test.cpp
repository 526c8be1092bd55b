#include "controls_fixture.h"

namespace {

struct ButtonCase {
    const char* name;
    int id;
    const char* normal;
    const char* hover;
    const char* pressed;
};

const ButtonCase BUTTONS[] = {
    {"minimise", ID_MINIMISE, "min_normal.bmp", "min_hover.bmp", "min_pressed.bmp"},
    {"close", ID_CLOSE, "close_normal.bmp", "close_hover.bmp", "close_pressed.bmp"},
};

}  // namespace

TEST_F(Controls, ButtonsShowHoverAndPressedPicturesAndAReleaseOutsideIsNoClick) {
    start();
    for (const ButtonCase& button : BUTTONS) {
        SCOPED_TRACE(button.name);
        // The pictures must tell the states apart for the checks below to mean anything.
        ASSERT_NE(pictureFile(button.normal), pictureFile(button.hover));
        ASSERT_NE(pictureFile(button.normal), pictureFile(button.pressed));
        ASSERT_NE(pictureFile(button.hover), pictureFile(button.pressed));
        const HWND hwnd = control(button.id);
        const POINT over = middleOf(hwnd);
        const POINT away = {over.x, over.y + 200};  // below the launcher's window
        // The pointer moves at the X level: moved by SendInput, the X pointer
        // enters the launcher's window, and the launcher, handling that
        // crossing late, may put Wine's pointer back where it entered after
        // the test has moved it on.
        const Input x = Input::X;
        EXPECT_TRUE(shows(hwnd, button.normal));
        moveMouseTo(over, x);
        EXPECT_TRUE(shows(hwnd, button.hover));
        pressLeft(x);
        EXPECT_TRUE(shows(hwnd, button.pressed));
        // Held and dragged off: normal; back on: pressed again, as it keeps the capture.
        moveMouseTo(away, x);
        EXPECT_TRUE(shows(hwnd, button.normal));
        moveMouseTo(over, x);
        EXPECT_TRUE(shows(hwnd, button.pressed));
        moveMouseTo(away, x);
        EXPECT_TRUE(shows(hwnd, button.normal));
        releaseLeft(x);
        // Coming back without the button held shows hover: the release was handled.
        moveMouseTo(over, x);
        EXPECT_TRUE(shows(hwnd, button.hover));
        EXPECT_TRUE(launcher.running());
        EXPECT_TRUE(IsWindowVisible(launcher.main()));
        EXPECT_FALSE(IsIconic(launcher.main()));
        moveMouseTo(away, x);
        EXPECT_TRUE(shows(hwnd, button.normal));
    }
}

TEST_F(Controls, ClickingCloseEndsTheProgramWithZeroAndFreesF2) {
    start();
    EXPECT_FALSE(f2IsFree());
    moveMouseTo(middleOf(control(ID_CLOSE)));
    pressLeft();
    releaseLeft();
    EXPECT_EQ(launcher.waitForExit(), 0u);
    EXPECT_TRUE(f2IsFree());
}

TEST_F(Controls, ClickingMinimiseMinimisesAndDeactivatesTheWindow) {
    TitledWindow other("another program");  // the window that becomes active instead
    start();
    const HWND minimise = control(ID_MINIMISE);
    moveMouseTo(middleOf(minimise));
    pressLeft();
    ASSERT_TRUE(waitUntil([&] { return launcherThread().hwndCapture == minimise; }));
    // The press activated the launcher's window.
    EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() == launcher.main(); }));
    releaseLeft();
    EXPECT_TRUE(waitUntil([&] { return IsIconic(launcher.main()) != 0; }));
    EXPECT_TRUE(waitUntil([&] { return GetForegroundWindow() != launcher.main(); }))
        << "still the foreground window";
    // The launcher's own thread learns of the change a moment after the system.
    EXPECT_TRUE(waitUntil([&] { return launcherThread().hwndActive != launcher.main(); }))
        << "still the launcher thread's active window";
    EXPECT_TRUE(launcher.running());
}
