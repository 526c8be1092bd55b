#include "launcher_fixture.h"
#include "support/image.h"

namespace {

// Key events as their codes, a release marked beside its code.
constexpr uint32_t RELEASED = 0x100;

std::vector<uint32_t> codes(const std::vector<KeyEvent>& events) {
    std::vector<uint32_t> result;
    for (const KeyEvent& event : events) result.push_back(event.vkCode | (event.up ? RELEASED : 0));
    return result;
}

const std::vector<uint32_t> ALT_PRINTSCREEN = {VK_MENU, VK_SNAPSHOT, VK_MENU | RELEASED, VK_SNAPSHOT | RELEASED};
const std::vector<uint32_t> CTRL_PRINTSCREEN = {VK_CONTROL, VK_SNAPSHOT, VK_CONTROL | RELEASED,
                                                VK_SNAPSHOT | RELEASED};

// Whether the screen shows the window at its place (its bottom-left corner
// pixel, on its outline), once its program has taken in what the window
// manager did: with one, showing and hiding end only when it has acted.
bool shownOnScreen(HWND window, bool shown) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    const RECT& place = placement.rcNormalPosition;
    const COLORREF corner = screenPixel({place.left, place.bottom - 1});
    DWORD_PTR result;
    return (corner == RGB(0, 136, 255)) == shown &&
           SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &result) != 0;
}

}  // namespace

TEST_F(Launcher, OddPressesCaptureEvenPressesRearmAndEveryPressMinimises) {
    start();
    EXPECT_EQ(stateText(), RUNNING_STATE);
    EXPECT_EQ(codes(injectedChords()), ALT_PRINTSCREEN);  // the start-up capture
    struct Press {
        std::string stateAfter;
        std::vector<uint32_t> chord;
    };
    const Press presses[] = {
        {STOPPED_STATE, ALT_PRINTSCREEN},
        {RUNNING_STATE, {}},
        {STOPPED_STATE, ALT_PRINTSCREEN},
        {RUNNING_STATE, {}},
    };
    int number = 1;
    for (const Press& press : presses) {
        SCOPED_TRACE("press " + std::to_string(number++));
        // Asked again while it stays minimised: a restore asked of another
        // program's window while the window manager is busy was seen lost.
        ASSERT_TRUE(waitUntil([&] {
            if (IsIconic(launcher.main())) ShowWindow(launcher.main(), SW_RESTORE);
            return !IsIconic(launcher.main()) && shownOnScreen(launcher.main(), true);
        }));
        recorder->clear();
        pressF2(press.stateAfter);
        EXPECT_TRUE(IsIconic(launcher.main()));
        EXPECT_TRUE(waitUntil([&] { return shownOnScreen(launcher.main(), false); }));
        EXPECT_EQ(codes(injectedChords()), press.chord);
    }
}

TEST_F(Launcher, ARadioChoiceCapturesNothingAndSetsTheNextChord) {
    start();
    recorder->clear();
    SendMessageA(launcher.control(ID_FULL_SCREEN), BM_CLICK, 0, 0);
    EXPECT_TRUE(injectedChords().empty());
    EXPECT_EQ(stateText(), RUNNING_STATE);
    EXPECT_EQ(SendMessageA(launcher.control(ID_FULL_SCREEN), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(launcher.control(ID_ACTIVE_WINDOW), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    pressF2(STOPPED_STATE);
    EXPECT_EQ(codes(injectedChords()), CTRL_PRINTSCREEN);

    recorder->clear();
    SendMessageA(launcher.control(ID_ACTIVE_WINDOW), BM_CLICK, 0, 0);
    pressF2(RUNNING_STATE);
    pressF2(STOPPED_STATE);
    EXPECT_EQ(codes(injectedChords()), ALT_PRINTSCREEN);
}

TEST_F(Launcher, AStateTextThatIsNotRunningTakesTheStoppedPath) {
    start();
    for (const char* other : {"", "something else"}) {
        SCOPED_TRACE(other);
        SetWindowTextA(launcher.control(ID_STATE_LABEL), other);
        ASSERT_EQ(stateText(), other);
        recorder->clear();
        pressF2(RUNNING_STATE);
        EXPECT_TRUE(injectedChords().empty());
    }
}

TEST_F(Launcher, RegionToolPressesMadeWhileTheToolRunsAreHandledAfterwardsInOrder) {
    // The probe stands in for the tool and runs for a while; the launcher is
    // blocked meanwhile.
    environment.push_back("ZELVIK_PROBE_SLEEP_MS=2000");
    start();  // deploys our own tool; replace it with the probe
    installProbeAsTool();
    SendMessageA(launcher.control(ID_REGION_TOOL), BM_CLICK, 0, 0);
    recorder->clear();
    focus->activate();
    pressKey(VK_F2);
    ASSERT_TRUE(waitUntil([&] { return probeLines().size() >= 1; }));
    EXPECT_EQ(stateText(), RUNNING_STATE);  // still Running while the tool runs
    focus->activate();
    pressKey(VK_F2);
    pressKey(VK_F2);
    // First run ends -> Stopped; the second press re-arms; the third runs the tool again.
    ASSERT_TRUE(waitUntil([&] { return probeLines().size() == 4; }, 20000));
    EXPECT_TRUE(waitUntil([&] { return stateText() == STOPPED_STATE; }));
    const std::vector<std::string> lines = probeLines();
    EXPECT_EQ(lines[1], "end");
    EXPECT_NE(lines[2].find("cmd=C:\\WINDOWS\\qqscr.exe"), std::string::npos) << lines[2];
    EXPECT_TRUE(injectedChords().empty());
}

