#include "scroll/scroll_capture.h"

#include <string.h>

#include "scroll/long_join.h"

namespace {

// How long, and for how many grabs, the region may stay as it was after a
// notch before the content counts as at its end: at least this, and twice
// the longest a notch has taken to show so far (a slow window, a busy
// machine). Each grab first waits for the window's thread to answer, so a
// window busy painting is not taken for one at its end.
constexpr DWORD QUIET_MS = 600;
constexpr int QUIET_GRABS = 5;
// Between two grabs the thread handles its messages for this long at most.
constexpr DWORD POLL_MS = 8;
// Settled: grabs agree over this span. Two grabs a poll apart can agree
// while a window paints in stages (the rest a moment after the first part,
// as smooth scrolling does), and the half-painted region would not join.
constexpr DWORD SETTLE_MS = 100;

bool copyScreen(const Picture& picture, const Box& box) {
    WindowDc screen(nullptr);
    const bool copied = BitBlt(picture.dc(), 0, 0, box.width(), box.height(), screen.get(), box.left, box.top,
                               SRCCOPY | CAPTUREBLT) != 0;
    GdiFlush();
    return copied;
}

// Both come from the same copy of the screen, so the byte above each
// colour is the same in both.
bool samePixels(const Picture& a, const Picture& b) {
    return memcmp(a.row(0), b.row(0), static_cast<size_t>(a.width()) * a.height() * sizeof(unsigned)) == 0;
}

GrabView viewOf(const Picture& picture) { return GrabView{picture.row(0), picture.width(), picture.height(), picture.width()}; }

// Paints and the like; input is the caller's to look at (stopRequested),
// and must not reach a window of ours while the capture runs.
void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                           (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
        if (!input) DispatchMessageW(&message);
    }
}

// One notch down, at the pointer, through the input queue like a real wheel.
void turnWheel(Point at) {
    SetCursorPos(at.x, at.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    SendInput(1, &input, sizeof input);
}

class Scroller {
public:
    Scroller(const ScrollSettings& settings, HWND target) : settings_(settings), target_(target) {}

    bool prepare() {
        const int width = settings_.region.width(), height = settings_.region.height();
        return last_.create(width, height) && next_.create(width, height) && check_.create(width, height);
    }

    // The region once its content has settled, into last().
    bool takeFirst() { return settle(last_, false); }

    // After a notch: true with the settled grab in next(), once the region
    // changed; false when it stayed as it was, could not be taken, or the
    // caller asked to stop (stopped()).
    bool scrolled(Point centre) {
        turnWheel(centre);
        const DWORD start = GetTickCount();
        for (int unchanged = 0;; ++unchanged) {
            if (!waitAWhile(true) || !copyScreen(next_, settings_.region)) return false;
            const DWORD waited = GetTickCount() - start;
            if (!samePixels(next_, last_)) {
                if (waited > slowestMs_) slowestMs_ = waited;
                return settle(next_, true);
            }
            if (unchanged >= QUIET_GRABS && waited > QUIET_MS && waited > 2 * slowestMs_) return false;
        }
    }

    // The grab joined last is the one after the notch.
    void keepNext() { copyPixels(last_, next_); }

    const Picture& last() const { return last_; }
    const Picture& next() const { return next_; }
    bool stopped() const { return stopped_; }

private:
    // Grabs until they agree over SETTLE_MS.
    bool settle(Picture& into, bool stoppable) {
        if (!copyScreen(into, settings_.region)) return false;
        DWORD since = GetTickCount();
        for (;;) {
            if (!waitAWhile(stoppable) || !copyScreen(check_, settings_.region)) return false;
            if (!samePixels(into, check_)) {
                copyPixels(into, check_);
                since = GetTickCount();
            } else if (GetTickCount() - since >= SETTLE_MS) {
                return true;
            }
        }
    }

    bool waitAWhile(bool stoppable) {
        DWORD_PTR answer = 0;
        if (target_) SendMessageTimeoutW(target_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, POLL_MS, QS_ALLINPUT);
        pumpMessages();
        if (stoppable && settings_.stopRequested && settings_.stopRequested(settings_.context)) stopped_ = true;
        return !stopped_;
    }

    static void copyPixels(Picture& to, const Picture& from) {
        memcpy(to.row(0), from.row(0), static_cast<size_t>(to.width()) * to.height() * sizeof(unsigned));
    }

    const ScrollSettings& settings_;
    HWND target_;
    DWORD slowestMs_ = 0;
    Picture last_, next_, check_;
    bool stopped_ = false;
};

ScrollEnd scrollAndJoin(Scroller& scroller, LongJoin& join, Point centre) {
    if (!scroller.takeFirst() || !join.start(viewOf(scroller.last()))) return ScrollEnd::Failed;
    for (;;) {
        if (!scroller.scrolled(centre)) return scroller.stopped() ? ScrollEnd::Stopped : ScrollEnd::Ended;
        switch (join.add(viewOf(scroller.next()))) {
        case LongJoin::Step::Joined: scroller.keepNext(); break;
        case LongJoin::Step::Still: return ScrollEnd::Ended;
        case LongJoin::Step::Lost: return ScrollEnd::Lost;
        case LongJoin::Step::Full: return ScrollEnd::Full;
        case LongJoin::Step::NoMemory: return ScrollEnd::Failed;
        }
    }
}

}  // namespace

ScrollEnd captureScrolling(const ScrollSettings& settings, Picture& result) {
    const Box& region = settings.region;
    const Point centre{(region.left + region.right) / 2, (region.top + region.bottom) / 2};
    Scroller scroller(settings, GetAncestor(WindowFromPoint(POINT{centre.x, centre.y}), GA_ROOT));
    LongJoin join(region.width(), region.height(), settings.limitRows);
    if (!scroller.prepare()) return ScrollEnd::Failed;
    POINT pointer;
    const bool hadPointer = GetCursorPos(&pointer) != 0;
    const ScrollEnd end = scrollAndJoin(scroller, join, centre);
    if (hadPointer) SetCursorPos(pointer.x, pointer.y);
    if (end == ScrollEnd::Failed || !join.finish(result)) return ScrollEnd::Failed;
    return end;
}
