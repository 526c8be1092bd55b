// Measures the launcher against a minimal program that does only what it
// cannot avoid, side by side in one run: start-up, hotkey latency, memory.
// Usage: bench_launcher [samples]   (prints a Markdown table)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/files.h"
#include "support/input.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"

namespace {

double now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

// Low-level hook on its own thread: when armed, notes the time of the next
// Alt press and counts every Alt press.
struct ChordWatch {
    HANDLE seen = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    volatile LONG armed = 0;
    volatile LONG altPresses = 0;
    double seenAt = 0;
} watch;

LRESULT CALLBACK watchKeys(int code, WPARAM wParam, LPARAM lParam) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (code == HC_ACTION && key->vkCode == VK_MENU && !(key->flags & LLKHF_UP)) {
        InterlockedIncrement(&watch.altPresses);
        if (InterlockedExchange(&watch.armed, 0)) {
            watch.seenAt = now();
            SetEvent(watch.seen);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

DWORD WINAPI watchThread(void* ready) {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    const HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, watchKeys, GetModuleHandleA(nullptr), 0);
    SetEvent(static_cast<HANDLE>(ready));
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    UnhookWindowsHookEx(hook);
    return 0;
}

struct Program {
    const char* name;
    std::string path;
    bool launcher;  // odd presses capture; the state label tells when a press is done
};

HWND windowOf(DWORD processId) {
    return findTopLevelWindow([&](HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return windowProcessId(hwnd) == processId && IsWindowVisible(hwnd) && r.right - r.left == 280 &&
               r.bottom - r.top == 110;
    });
}

// Mapped and painted: the window's top-left outline pixel is on the screen.
bool painted(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    const HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, r.left, r.top);
    ReleaseDC(nullptr, screen);
    return pixel == RGB(0, 136, 255);
}

struct Running {
    ChildProcess process;
    HWND window = nullptr;
};

Running startAndWait(const Program& program, double* startupMs) {
    Running running;
    const double start = now();
    running.process = ChildProcess(program.path);
    for (;;) {
        if (!running.window) running.window = windowOf(running.process.id());
        if (running.window && painted(running.window)) break;
        if (!running.process.running() || now() - start > 30000) {
            std::fprintf(stderr, "%s did not show its window\n", program.name);
            std::exit(1);
        }
        Sleep(1);
    }
    if (startupMs) *startupMs = now() - start;
    return running;
}

void stop(Running& running) {
    PostMessageA(running.window, WM_CLOSE, 0, 0);
    running.process.waitForExit();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double percentile99(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

std::string stateOf(const Running& running) {
    return windowText(GetDlgItem(running.window, ID_STATE_LABEL));
}

int pressesRetried = 0;

// One capturing press, timed from SendInput to the first key of the chord.
// Under Wine a press can go unseen right after the foreground changed; such a
// press is made again (and counted), and only the press that arrived is timed.
double capturingPress(const Running& running, const Program& program, FocusWindow& focus) {
    double latency = -1;
    for (int attempt = 0; attempt < 3 && latency < 0; ++attempt) {
        focus.activate();
        InterlockedExchange(&watch.armed, 1);
        const double start = now();
        pressKey(VK_F2);
        if (WaitForSingleObject(watch.seen, 2000) == WAIT_OBJECT_0)
            latency = watch.seenAt - start;
        else
            ++pressesRetried;
    }
    if (latency < 0) {
        std::fprintf(stderr, "%s: no chord after three presses of F2\n", program.name);
        std::exit(1);
    }
    if (program.launcher) {
        // The even press only re-arms; wait until it has.
        waitUntil([&] { return stateOf(running) == "已经停止"; });
        focus.activate();
        pressKey(VK_F2);
        waitUntil([&] { return stateOf(running) == "正在运行"; });
    }
    return latency;
}

// One press, returning once its effect is seen: the state flips (launcher)
// or the chord arrives (minimal program).
void pressAndWait(const Running& running, const Program& program, FocusWindow& focus) {
    if (GetForegroundWindow() != focus.hwnd()) focus.activate();
    if (program.launcher) {
        const std::string expected = stateOf(running) == "正在运行" ? "已经停止" : "正在运行";
        pressKey(VK_F2);
        waitUntil([&] { return stateOf(running) == expected; });
    } else {
        const LONG before = watch.altPresses;
        pressKey(VK_F2);
        waitUntil([&] { return watch.altPresses > before; });
    }
}

PROCESS_MEMORY_COUNTERS_EX memoryOf(const Running& running) {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(running.process.handle(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return counters;
}

struct Figures {
    double startupMs = 0;
    double firstStartMs = 0;
    double latencyMedian = 0;
    double latency99 = 0;
    double peakWorkingSetKb = 0;
    double privateKb = 0;
    double privateAfterPressesKb = 0;
    double workingSetKb = 0;
    double workingSetAfterPressesKb = 0;
};

double startOnce(const Program& program) {
    double ms = 0;
    Running running = startAndWait(program, &ms);
    stop(running);
    return ms;
}

// Start-up samples alternate between the programs, so that a slow moment of
// the machine hits both alike.
void measureStartups(const Program& a, Figures& aFigures, const Program& b, Figures& bFigures, int samples) {
    std::vector<double> aTimes, bTimes;
    for (int i = 0; i < samples; ++i) {
        aTimes.push_back(startOnce(a));
        bTimes.push_back(startOnce(b));
    }
    aFigures.startupMs = median(aTimes);
    bFigures.startupMs = median(bTimes);
}

void measure(const Program& program, Figures& figures, int samples, int latencySamples, int memoryPresses) {
    if (program.launcher) {
        std::vector<double> firstStarts;
        for (int i = 0; i < std::max(3, samples / 3); ++i) {
            DeleteFileA(TOOL_PATH);
            double ms = 0;
            Running running = startAndWait(program, &ms);
            firstStarts.push_back(ms);
            stop(running);
        }
        figures.firstStartMs = median(firstStarts);
    }

    Running running = startAndWait(program, nullptr);
    const PROCESS_MEMORY_COUNTERS_EX started = memoryOf(running);
    figures.peakWorkingSetKb = started.PeakWorkingSetSize / 1024.0;
    // Wine reports no PrivateUsage; PagefileUsage is the commit charge.
    figures.privateKb = started.PagefileUsage / 1024.0;
    figures.workingSetKb = started.WorkingSetSize / 1024.0;

    FocusWindow focus;
    if (RegisterHotKey(focus.hwnd(), 9, 0, VK_F2)) {
        std::fprintf(stderr, "%s did not take F2\n", program.name);
        std::exit(1);
    }
    std::vector<double> latencies;
    for (int i = 0; i < latencySamples; ++i) latencies.push_back(capturingPress(running, program, focus));
    figures.latencyMedian = median(latencies);
    figures.latency99 = percentile99(latencies);

    // Many more presses; then the private bytes again. Wine drops hotkey
    // presses that come faster than they are taken, so each waits for the last.
    for (int i = 0; i < memoryPresses; ++i) pressAndWait(running, program, focus);
    const PROCESS_MEMORY_COUNTERS_EX after = memoryOf(running);
    figures.privateAfterPressesKb = after.PagefileUsage / 1024.0;
    figures.workingSetAfterPressesKb = after.WorkingSetSize / 1024.0;
    stop(running);
}

}  // namespace

int main(int argc, char** argv) {
    const int samples = argc > 1 ? std::atoi(argv[1]) : 20;
    const int latencySamples = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int memoryPresses = argc > 3 ? std::atoi(argv[3]) : 10000;

    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    CreateThread(nullptr, 0, watchThread, ready, 0, nullptr);
    WaitForSingleObject(ready, 10000);

    const Program launcher = {"zelvik.exe", zelvikPath(), true};
    const Program minimal = {"minimal program", binPath("bench_minimal_window.exe"), false};
    Figures z, m;
    measureStartups(launcher, z, minimal, m, samples);
    // The minimal program goes first: measured after the launcher, its F2
    // presses reach it under Wine but its chords stop showing in the hook.
    measure(minimal, m, samples, latencySamples, memoryPresses);
    measure(launcher, z, samples, latencySamples, memoryPresses);

    std::printf("| Measure | zelvik.exe | minimal program | ratio | target |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| Start-up to window painted, median of %d (ms) | %.1f | %.1f | %.2f | at most 1.10 |\n", samples,
                z.startupMs, m.startupMs, z.startupMs / m.startupMs);
    std::printf("| First start, tool written (ms) | %.1f | | %.2f | reported |\n", z.firstStartMs,
                z.firstStartMs / m.startupMs);
    std::printf("| F2 to first chord key, median of %d (ms) | %.3f | %.3f | %.2f | at most 1.2 |\n", latencySamples,
                z.latencyMedian, m.latencyMedian, z.latencyMedian / m.latencyMedian);
    std::printf("| F2 to first chord key, 99th percentile (ms) | %.3f | %.3f | %.2f | at most 1.2 |\n",
                z.latency99, m.latency99, z.latency99 / m.latency99);
    std::printf("| Peak working set after start (KiB) | %.0f | %.0f | %.2f | at most 1.2 |\n", z.peakWorkingSetKb,
                m.peakWorkingSetKb, z.peakWorkingSetKb / m.peakWorkingSetKb);
    std::printf("| Private bytes (commit) after start (KiB) | %.0f | %.0f | %.2f | at most 1.2 |\n", z.privateKb,
                m.privateKb, z.privateKb / m.privateKb);
    std::printf("| Private bytes after %d more presses (KiB) | %.0f | %.0f | growth %+.0f / %+.0f KiB | flat |\n",
                memoryPresses, z.privateAfterPressesKb, m.privateAfterPressesKb, z.privateAfterPressesKb - z.privateKb,
                m.privateAfterPressesKb - m.privateKb);
    std::printf("| Working set after start / after the presses (KiB) | %.0f / %.0f | %.0f / %.0f | | flat |\n",
                z.workingSetKb, z.workingSetAfterPressesKb, m.workingSetKb, m.workingSetAfterPressesKb);
    std::printf("\nPresses made again because Wine let one go unseen: %d.\n", pressesRetried);
    return 0;
}
