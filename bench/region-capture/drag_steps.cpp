#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/input.h"
#include "support/window_search.h"

#include "bench_input.h"

// Times each step of two drags on the tool's overlay: drawing a selection,
// and then drawing a rectangle annotation inside it. A step is one pointer
// move through SendInput; it is done when the screen shows the new corner:
// the selection's border, or the annotation's red edge.

namespace {

constexpr int STEPS = 24;
constexpr COLORREF SELECTION_BORDER = RGB(0, 174, 255);
constexpr COLORREF ANNOTATION_RED = RGB(255, 0, 0);

// Waits until the screen shows colour at x, y; false after the deadline.
bool waitForPixel(int x, int y, COLORREF colour, double deadlineMs) {
    HDC screen = GetDC(nullptr);
    const double start = nowMs();
    bool seen = false;
    while (!seen && nowMs() - start < deadlineMs) seen = GetPixel(screen, x, y) == colour;
    ReleaseDC(nullptr, screen);
    return seen;
}

// One drag from `from` by `step` a move; each move's time until its corner shows.
std::vector<double> timedDrag(POINT from, POINT step, int cornerOffset, COLORREF colour, int* missed) {
    std::vector<double> times;
    sendMouseAt(0, from);
    Sleep(100);
    sendMouseAt(MOUSEEVENTF_LEFTDOWN, from);
    for (int i = 1; i <= STEPS; ++i) {
        const int x = from.x + i * step.x, y = from.y + i * step.y;
        const double start = nowMs();
        sendMouseAt(0, POINT{x, y});
        if (waitForPixel(x + cornerOffset, y + cornerOffset, colour, 5000)) times.push_back(nowMs() - start);
        else ++*missed;
    }
    sendMouseAt(MOUSEEVENTF_LEFTUP, POINT{from.x + STEPS * step.x, from.y + STEPS * step.y});
    Sleep(200);
    return times;
}

double percentile(std::vector<double> values, double at) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(at * values.size()))];
}

}  // namespace

int main() {
    char folder[MAX_PATH];
    GetModuleFileNameA(nullptr, folder, MAX_PATH);
    *strrchr(folder, '\\') = '\0';
    std::string tool = std::string(folder) + "\\region-capture.exe";
    std::string commandLine = "\"" + tool + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    if (!CreateProcessA(tool.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &created)) {
        fprintf(stderr, "the tool did not start\n");
        return 1;
    }
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    HWND overlay = nullptr;
    for (int i = 0; i < 3000 && !overlay; ++i) {
        overlay = findTopLevelWindow([&](HWND window) {
            RECT rect;
            GetWindowRect(window, &rect);
            return windowProcessId(window) == created.dwProcessId && IsWindowVisible(window) &&
                   rect.right - rect.left == width;
        });
        Sleep(10);
    }
    for (int i = 0; i < 1000 && overlay && GetUpdateRect(overlay, nullptr, FALSE); ++i) Sleep(5);

    int missedSelection = 0, missedAnnotation = 0;
    // The selection grows from a tenth of the screen to nine tenths; its border lies one pixel outside.
    const std::vector<double> selection =
        timedDrag(POINT{width / 10, height / 10}, POINT{width * 8 / 10 / STEPS, height * 8 / 10 / STEPS}, 1,
                  SELECTION_BORDER, &missedSelection);
    pressKey('R');
    Sleep(200);
    // The rectangle grows inside it; its last pixel is on its red edge.
    const std::vector<double> annotation =
        timedDrag(POINT{width * 15 / 100, height * 15 / 100}, POINT{width * 7 / 10 / STEPS, height * 7 / 10 / STEPS},
                  0, ANNOTATION_RED, &missedAnnotation);

    if (overlay) PostMessageA(overlay, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(created.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(created.hProcess, 9);
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);

    printf("| %d x %d | %d | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %s |\n", width, height, STEPS,
           percentile(selection, 0.5), percentile(selection, 0.95), percentile(annotation, 0.5),
           percentile(annotation, 0.95),
           missedSelection + missedAnnotation ? "steps not seen within 5 s" : "all seen");
    if (missedSelection || missedAnnotation)
        fprintf(stderr, "not seen: %d selection steps, %d annotation steps\n", missedSelection, missedAnnotation);
    return 0;
}
