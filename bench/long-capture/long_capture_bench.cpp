#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../region-capture/bench_input.h"
#include "joining/long_join.h"

// A window of known rows, scrolled by the wheel, under a 1,000-pixel-wide
// region as tall as the screen allows. Measured: the tool's long capture
// of it (--scroll, unattended) against a loop that only turns the wheel
// and grabs until two grabs agree; and the joining of such grabs alone.

namespace {

constexpr int HEADER = 40, FOOTER = 24, NOTCH = 37;
// 1,000 pixels wide, or narrower where the screen is (a short run's).
int REGION_WIDTH = 1000;

int contentRows = 0, height = 0, position = 0, wheelRest = 0, notches = 0;
std::vector<unsigned> pixels;

unsigned colourAt(int x, int windowRow, int at) {
    if (windowRow < HEADER) return 0x203040 + windowRow;
    if (windowRow >= height - FOOTER) return 0x405060 + windowRow;
    const unsigned row = static_cast<unsigned>(at + windowRow - HEADER);
    return (row * 2654435761u >> 8 ^ x * 40503u) & 0xFFFFFF;
}

int lastPosition() { return contentRows - (height - HEADER - FOOTER); }

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < REGION_WIDTH; ++x) pixels[static_cast<size_t>(y) * REGION_WIDTH + x] = colourAt(x, y, position);
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof info.bmiHeader, REGION_WIDTH, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        SetDIBitsToDevice(dc, 0, 0, REGION_WIDTH, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_MOUSEWHEEL) {
        wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
        const int turned = wheelRest / WHEEL_DELTA;
        wheelRest -= turned * WHEEL_DELTA;
        const int next = std::max(0, std::min(lastPosition(), position - turned * NOTCH));
        if (next != position) {
            position = next;
            ++notches;
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

struct Grab {
    HDC dc;
    HBITMAP bitmap;
    unsigned* bits;
    int width, height;

    Grab(int w, int h) : width(w), height(h) {
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof info.bmiHeader, w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* data = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = static_cast<unsigned*>(data);
        SelectObject(dc, bitmap);
    }
    ~Grab() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    void take(const RECT& region) {
        const HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, width, height, screen, region.left, region.top, SRCCOPY | CAPTUREBLT);
        ReleaseDC(nullptr, screen);
        GdiFlush();
    }
    bool operator==(const Grab& other) const {
        return std::equal(bits, bits + static_cast<size_t>(width) * height, other.bits);
    }
};

void turnWheel() {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    SendInput(1, &input, sizeof input);
}

// Wheel, then grab until the region changed and two grabs agree, to the end.
double plainLoop(const RECT& region, int& steps) {
    Grab last(REGION_WIDTH, region.bottom - region.top), next(last.width, last.height), check(last.width, last.height);
    last.take(region);
    const double start = nowMs();
    steps = 0;
    while (position < lastPosition()) {
        turnWheel();
        // A notch that never shows ends the loop: its figures then say so.
        const double turned = nowMs();
        do {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 8, QS_ALLINPUT);
            pump();
            next.take(region);
        } while (next == last && nowMs() - turned < 10000);
        if (next == last) break;
        do {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 8, QS_ALLINPUT);
            pump();
            check.take(region);
            std::swap(next.bits, check.bits), std::swap(next.dc, check.dc), std::swap(next.bitmap, check.bitmap);
        } while (!(next == check));
        std::swap(last.bits, next.bits), std::swap(last.dc, next.dc), std::swap(last.bitmap, next.bitmap);
        ++steps;
    }
    return nowMs() - start;
}

struct ToolRun {
    double ms = 0;
    SIZE_T peakPrivate = 0;
    DWORD exitCode = 1;
};

ToolRun runTool(const std::string& tool, const RECT& region, const std::string& out) {
    char line[512];
    snprintf(line, sizeof line, "\"%s\" --scroll --region %ld,%ld,%ld,%ld --out \"%s\"", tool.c_str(), region.left,
             region.top, region.right - region.left, region.bottom - region.top, out.c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    ToolRun run;
    const double start = nowMs();
    if (!CreateProcessA(tool.c_str(), line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &created)) return run;
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    while (MsgWaitForMultipleObjects(1, &created.hProcess, FALSE, 5, QS_ALLINPUT) != WAIT_OBJECT_0) {
        pump();
        if (GetProcessMemoryInfo(created.hProcess, &counters, sizeof counters))
            run.peakPrivate = std::max(run.peakPrivate, counters.PeakPagefileUsage);
    }
    run.ms = nowMs() - start;
    if (GetProcessMemoryInfo(created.hProcess, &counters, sizeof counters))
        run.peakPrivate = std::max(run.peakPrivate, counters.PeakPagefileUsage);
    GetExitCodeProcess(created.hProcess, &run.exitCode);
    CloseHandle(created.hProcess);
    CloseHandle(created.hThread);
    return run;
}

// LongJoin::add alone, on grabs of the window's content, in ms a step.
double joinMs(int regionHeight) {
    std::vector<std::vector<unsigned>> grabs;
    for (int at = 0; at <= 20 * NOTCH; at += NOTCH) {
        std::vector<unsigned> grab(static_cast<size_t>(REGION_WIDTH) * regionHeight);
        for (int y = 0; y < regionHeight; ++y)
            for (int x = 0; x < REGION_WIDTH; ++x) grab[static_cast<size_t>(y) * REGION_WIDTH + x] = colourAt(x, y, at);
        grabs.push_back(std::move(grab));
    }
    LongJoin join(REGION_WIDTH, regionHeight, 30000);
    join.start(GrabView{grabs[0].data(), REGION_WIDTH, regionHeight, REGION_WIDTH});
    const double start = nowMs();
    for (size_t i = 1; i < grabs.size(); ++i) join.add(GrabView{grabs[i].data(), REGION_WIDTH, regionHeight, REGION_WIDTH});
    return (nowMs() - start) / (grabs.size() - 1);
}

}  // namespace

// Usage: long_capture_bench TOOL OUTFILE; prints one row of results.md.
int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    height = screenHeight - 80;
    REGION_WIDTH = std::min(REGION_WIDTH, screenWidth - 80);
    contentRows = 6 * height;
    pixels.resize(static_cast<size_t>(REGION_WIDTH) * height);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "LongCaptureBench";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, "LongCaptureBench", "bench", WS_POPUP | WS_VISIBLE, 40, 40, REGION_WIDTH,
                                        height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(window);
    const RECT region = {40, 40, 40 + REGION_WIDTH, 40 + height};
    SetCursorPos((region.left + region.right) / 2, (region.top + region.bottom) / 2);
    for (int i = 0; i < 50; ++i) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT), pump();

    int plainSteps = 0;
    const double plain = plainLoop(region, plainSteps);
    position = 0, notches = 0;
    InvalidateRect(window, nullptr, FALSE);
    for (int i = 0; i < 50; ++i) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT), pump();
    const ToolRun tool = runTool(argv[1], region, argv[2]);
    const double picture = 4.0 * REGION_WIDTH * (contentRows + HEADER + FOOTER) / 1048576;
    // Per screen of content: the region's height of rows.
    const double screens = static_cast<double>(contentRows) / height;
    printf("| %dx%d | %d x %d | %d | %.0f | %d | %.0f | %.0f | %.1f | %.1f | %.1f | %lu |\n", screenWidth, screenHeight,
           REGION_WIDTH, height, contentRows, plain / screens, plainSteps, tool.ms / screens, tool.ms, joinMs(height),
           picture, tool.peakPrivate / 1048576.0, tool.exitCode);
    DestroyWindow(window);
    return 0;
}
