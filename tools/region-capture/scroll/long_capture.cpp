#include "scroll/long_capture.h"

#include <windows.h>

#include "base/texts.h"
#include "output/history.h"
#include "scroll/long_view.h"
#include "scroll/scroll_capture.h"
#include "scroll/scroll_curtain.h"
#include "scroll/scroll_texts.h"

namespace {

const int STOP_KEYS[] = {VK_ESCAPE, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr int STOP_KEY_COUNT = sizeof STOP_KEYS / sizeof STOP_KEYS[0];

// A press that begins after the capture began: the click on the toolbar's
// button may still be held when it starts.
struct StopKeys {
    bool down[STOP_KEY_COUNT];

    StopKeys() {
        for (int i = 0; i < STOP_KEY_COUNT; ++i) down[i] = (GetAsyncKeyState(STOP_KEYS[i]) & 0x8000) != 0;
    }
    static bool pressed(void* context) {
        auto* keys = static_cast<StopKeys*>(context);
        bool stop = false;
        for (int i = 0; i < STOP_KEY_COUNT; ++i) {
            // The low bit catches a press and release between two looks.
            const SHORT state = GetAsyncKeyState(STOP_KEYS[i]);
            const bool isDown = (state & 0x8000) != 0;
            if ((isDown && !keys->down[i]) || (state & 1)) stop = true;
            keys->down[i] = isDown;
        }
        return stop;
    }
};

}  // namespace

int runLongCapture(const Box& region, const Box& screen, const Picture& shown, int jpegQuality, HWND leaving) {
    // Presses from before the start are forgotten (the click on the
    // toolbar's button); any from the moment something shows are stops.
    StopKeys keys;
    StopKeys::pressed(&keys);
    ScrollCurtain curtain(region, screen, shown);
    // The window under the region, uncovered, paints itself again (the
    // first grab waits for it to settle) and gets the keyboard from the
    // overlay: the system gives the wheel to the window with the keyboard
    // (Wine, Windows before 10), and one that lost it takes no wheel.
    DestroyWindow(leaving);
    const POINT centre = {(region.left + region.right) / 2, (region.top + region.bottom) / 2};
    SetForegroundWindow(GetAncestor(WindowFromPoint(centre), GA_ROOT));
    ScrollSettings settings;
    settings.region = region;
    settings.stopRequested = StopKeys::pressed;
    settings.context = &keys;
    Picture picture;
    const ScrollEnd end = captureScrolling(settings, picture);
    const WideText note = scrollEndNote(end);
    if (end == ScrollEnd::Failed) {
        curtain.close();
        MessageBoxW(nullptr, note.text(), texts().title, MB_OK | MB_TOPMOST | MB_ICONERROR);
        return EXIT_START_FAILED;
    }
    // The result takes the keyboard from the curtain, which stays behind it
    // until the end: a window of ours that had the keyboard and went away
    // would let the window manager give it to another program.
    LongView view(picture, Point{region.left, region.top}, jpegQuality);
    if (!view.show(note.text())) return EXIT_START_FAILED;
    const int exitCode = view.run(scrollEndExitCode(end));
    // Kept once the screen is the user's again.
    curtain.close();
    if (exitCode != EXIT_CANCELLED) keepInHistory(picture, Box{0, 0, picture.width(), picture.height()}, region);
    return exitCode;
}
