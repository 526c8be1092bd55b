#include "controls_fixture.h"
#include "https_handler.h"

namespace {

// What shows that the launcher has taken the press.
enum class Taken { MoveLoop, ControlCapture, PageOpened };

struct StartPoint {
    const char* name;
    int id;
    POINT point;  // in the control's client area; {-1, -1}: its middle
    bool drags;
    Taken taken;
};

constexpr POINT MIDDLE = {-1, -1};

const StartPoint START_POINTS[] = {
    {"header band", ID_HEADER, {150, 25}, true, Taken::MoveLoop},
    {"title (disabled, the header lies beneath)", ID_TITLE, MIDDLE, true, Taken::MoveLoop},
    {"background of the shape box", ID_SHAPE_BOX, {140, 75}, true, Taken::MoveLoop},
    {"group box frame", ID_GROUP_BOX, {2, 20}, true, Taken::MoveLoop},
    {"inside the group box between radio buttons", ID_GROUP_BOX, {87, 24}, true, Taken::MoveLoop},
    {"icon", ID_ICON, MIDDLE, true, Taken::MoveLoop},
    {"radio button", ID_ACTIVE_WINDOW, MIDDLE, false, Taken::ControlCapture},
    {"minimise button", ID_MINIMISE, MIDDLE, false, Taken::ControlCapture},
    {"close button", ID_CLOSE, MIDDLE, false, Taken::ControlCapture},
    {"usage line", ID_USAGE_LINE, MIDDLE, false, Taken::PageOpened},
};

}  // namespace

TEST_F(Controls, ADragMovesTheWindowOnlyFromPassivePoints) {
    HttpsHandler handler(binPath("probe.exe"));  // the usage line opens a page
    start();
    int sign = 1;
    for (const StartPoint& start : START_POINTS) {
        SCOPED_TRACE(start.name);
        const HWND hwnd = control(start.id);
        const POINT from = start.point.x < 0 ? middleOf(hwnd) : onScreen(hwnd, start.point.x, start.point.y);
        const POINT before = windowOrigin();
        const size_t logSize = readWholeFile(probeLog()).size();
        bool movingDuringDrag = false;
        drag(from, 40 * sign, 30 * sign, [&] {
            switch (start.taken) {
            case Taken::MoveLoop: return windowDragBegun(before);
            case Taken::ControlCapture: return launcherThread().hwndCapture == hwnd;
            case Taken::PageOpened: return readWholeFile(probeLog()).size() > logSize;
            }
            return false;
        });
        movingDuringDrag = windowDragBegun(before) || windowMovedFrom(before);
        if (start.drags) {
            EXPECT_TRUE(waitUntil([&] { return windowMovedFrom(before); })) << "the window stayed";
            EXPECT_TRUE(waitUntil([&] { return !launcherInMoveLoop(); }));
        } else {
            EXPECT_FALSE(movingDuringDrag);
            EXPECT_FALSE(windowMovedFrom(before));
            // A header drag afterwards still works: the press before it was
            // handled and left nothing behind.
            dragHeaderAndWait(-17 * sign, 11 * sign);
        }
        EXPECT_FALSE(IsIconic(launcher.main()));
        ASSERT_TRUE(launcher.running()) << "it ended with " << launcher.waitForExit(0);
        sign = -sign;
    }
}

namespace {

// Holds the launcher's thread for the life of the object, as when it is busy
// (opening the author's page, or on a slow machine): what the user does
// meanwhile waits in its queue and is handled all at once afterwards.
class HeldThread {
public:
    explicit HeldThread(HWND window)
        : thread_(OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window, nullptr))) {
        EXPECT_NE(SuspendThread(thread_.get()), static_cast<DWORD>(-1));
    }
    ~HeldThread() { ResumeThread(thread_.get()); }
    HeldThread(const HeldThread&) = delete;
    HeldThread& operator=(const HeldThread&) = delete;

private:
    UniqueHandle thread_;
};

}  // namespace

// The release ends the drag wherever it lands: a quick drag from the header
// that ends over a caption tab neither closes nor minimises the window. Under
// Wine with a window manager the move loop hands the release, and the moves
// before it, to the control under the pointer, by where Wine last knew the
// window to be.
TEST_F(Controls, AQuickDragEndingOverATabNeitherClosesNorMinimises) {
    start();
    const struct {
        const char* name;
        int tab;
    } cases[] = {{"close tab", ID_CLOSE}, {"minimise tab", ID_MINIMISE}};
    int sign = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const POINT from = onScreen(launcher.main(), 150, 25);
        const POINT to = middleOf(control(c.tab));
        {
            HeldThread held(launcher.main());
            flingMouse(from, to);
        }
        // Handled in order: once a later drag has moved the window, the quick
        // one has been handled to its end.
        dragHeaderAndWait(-23 * sign, 13 * sign);
        sign = -sign;
        ASSERT_TRUE(launcher.running()) << "it ended with " << launcher.waitForExit(0);
        ASSERT_FALSE(IsIconic(launcher.main()));
    }
}
