#include "scroll/scroll_capture.h"

#include <string.h>

#include "joining/long_join.h"
#include "base/pixel_rows.h"

namespace {

// How long, and for how many grabs, the content may stay as it was after a
// notch before it counts as at its end: at least this, and twice the longest
// a notch has taken to show so far (a slow window, a busy machine).
constexpr DWORD QUIET_MS = 600;
constexpr int QUIET_GRABS = 5;
// Between two grabs the thread handles its messages for this long at most.
constexpr DWORD POLL_MS = 8;
// Settled: grabs agree over this span. Two grabs a poll apart can agree
// while a window paints in stages (the rest a moment after the first part,
// as smooth scrolling does), and the half-painted region would not join.
constexpr DWORD SETTLE_MS = 100;
// Grabs that have not agreed by then are taken as they are: the content
// changes by itself (an animation, a video).
constexpr DWORD SETTLE_LIMIT_MS = 1500;
// The window under the region is asked whether it answers at every look,
// waiting this long at most; one that has not answered for the second time
// stopped answering (as Windows itself counts a window hung after 5 s).
constexpr DWORD ANSWER_WAIT_MS = 30;
constexpr DWORD NOT_ANSWERING_MS = 5000;
// Several notches at once may move the content by this share of its rows.
constexpr int STEP_NUMERATOR = 2, STEP_DENOMINATOR = 3;
constexpr int MOST_NOTCHES = 10;
// Turns the wheel may take before the content first moves.
constexpr int FIRST_TURNS = 3;

// Whether two grabs of the region agree within a box of it. Both come from
// the same copy of the screen, so the byte above each colour is the same.
bool samePixels(const Picture& a, const Picture& b, const Box& box) {
    const size_t bytes = static_cast<size_t>(box.width()) * sizeof(unsigned);
    for (int y = box.top; y < box.bottom; ++y)
        if (memcmp(a.row(y) + box.left, b.row(y) + box.left, bytes) != 0) return false;
    return true;
}

GrabView viewOf(const Picture& picture) { return GrabView{picture.row(0), picture.width(), picture.height(), picture.width()}; }

// Paints and the like; input must not reach a window of ours while the
// capture runs. Esc or a button pressed on a window of ours (the curtain,
// or the overlay before it went) is a stop, and true is returned.
bool pumpMessages() {
    bool stop = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        const UINT m = message.message;
        if ((m == WM_KEYDOWN && message.wParam == VK_ESCAPE) || m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN ||
            m == WM_MBUTTONDOWN)
            stop = true;
        const bool input = (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST);
        if (!input) DispatchMessageW(&message);
    }
    return stop;
}

// Notches down, at the pointer, through the input queue like a real wheel.
void turnWheel(Point at, int notches) {
    SetCursorPos(at.x, at.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA * notches);
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    SendInput(1, &input, sizeof input);
}

DWORD since(DWORD start) { return GetTickCount() - start; }

// Why a wait ended before what it waited for.
enum class Wait { Done, Stopped, NotAnswering, Failed };

class Scroller {
public:
    Scroller(const ScrollSettings& settings, HWND target, Point centre)
        : settings_(settings), target_(target), centre_(centre),
          watched_{0, 0, settings.region.width(), settings.region.height()}, lastAnswer_(GetTickCount()) {}

    bool prepare() {
        const int width = settings_.region.width(), height = settings_.region.height();
        return last_.create(width, height) && next_.create(width, height) && check_.create(width, height);
    }

    // The region once its content has settled, into last().
    Wait takeFirst() { return settle(last_); }

    // After notches: Done with the settled grab in next(), once the watched
    // part of the region changed; unchanged() tells when it stayed as it
    // was while the window kept answering.
    Wait scrolled(int notches) {
        unchanged_ = false;
        turnWheel(centre_, notches);
        const DWORD start = GetTickCount();
        for (int looks = 0;; ++looks) {
            const Wait wait = look();
            if (wait != Wait::Done) return wait;
            if (!copyScreen(next_, settings_.region)) return Wait::Failed;
            const DWORD waited = since(start);
            if (!samePixels(next_, last_, watched_)) {
                if (waited > slowestMs_) slowestMs_ = waited;
                return settle(next_);
            }
            // Only a window that answers is at its end: one that has just
            // taken the wheel and hung could still answer a look before.
            if (answering_ && looks >= QUIET_GRABS && waited > QUIET_MS && waited > 2 * slowestMs_) {
                unchanged_ = true;
                return Wait::Done;
            }
        }
    }

    // The grab joined last is the one after the notch.
    void keepNext() { copyPixels(last_, next_); }
    // From now on only this part of the region decides whether it changed.
    void watch(const Box& part) { watched_ = part; }

    const Picture& last() const { return last_; }
    const Picture& next() const { return next_; }
    bool unchanged() const { return unchanged_; }
    // Whether the last grab was taken without its content settling.
    bool unsettled() const { return unsettled_; }

private:
    // Grabs until they agree over SETTLE_MS, or SETTLE_LIMIT_MS passed.
    Wait settle(Picture& into) {
        unsettled_ = false;
        if (!copyScreen(into, settings_.region)) return Wait::Failed;
        const DWORD start = GetTickCount();
        DWORD agreeing = start;
        for (;;) {
            const Wait wait = look();
            if (wait != Wait::Done) return wait;
            if (!copyScreen(check_, settings_.region)) return Wait::Failed;
            if (!samePixels(into, check_, watched_)) {
                copyPixels(into, check_);
                agreeing = GetTickCount();
            } else if (since(agreeing) >= SETTLE_MS) {
                return Wait::Done;
            }
            if (since(start) >= SETTLE_LIMIT_MS) {
                unsettled_ = true;
                return Wait::Done;
            }
        }
    }

    // One look: whether the window answers, this thread's messages, and
    // whether the caller wants it to stop.
    Wait look() {
        DWORD_PTR answer = 0;
        answering_ = !target_ || SendMessageTimeoutW(target_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, ANSWER_WAIT_MS, &answer);
        if (answering_) lastAnswer_ = GetTickCount();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, POLL_MS, QS_ALLINPUT);
        if (pumpMessages()) return Wait::Stopped;
        if (settings_.stopRequested && settings_.stopRequested(settings_.context)) return Wait::Stopped;
        if (since(lastAnswer_) >= NOT_ANSWERING_MS) return Wait::NotAnswering;
        return Wait::Done;
    }

    static void copyPixels(Picture& to, const Picture& from) { copyBox(to, from, Box{0, 0, to.width(), to.height()}); }

    const ScrollSettings& settings_;
    HWND target_;
    Point centre_;
    Box watched_;
    DWORD lastAnswer_;
    DWORD slowestMs_ = 0;
    Picture last_, next_, check_;
    bool unchanged_ = false;
    bool unsettled_ = false;
    bool answering_ = true;  // at the last look
};

ScrollEnd endOfWait(Wait wait) {
    switch (wait) {
    case Wait::Stopped: return ScrollEnd::Stopped;
    case Wait::NotAnswering: return ScrollEnd::NotAnswering;
    default: return ScrollEnd::Failed;
    }
}

// As many notches as move the content by two thirds of its rows, once one
// notch's shift is known.
int notchesFor(const LongJoin& join) {
    const int perNotch = join.expectedShift();
    if (!perNotch) return 1;
    const int notches = join.contentRows() * STEP_NUMERATOR / STEP_DENOMINATOR / perNotch;
    return notches < 1 ? 1 : notches > MOST_NOTCHES ? MOST_NOTCHES : notches;
}

ScrollEnd scrollAndJoin(Scroller& scroller, LongJoin& join) {
    // Stopped while the first grab settles, it is kept as it is.
    Wait wait = scroller.takeFirst();
    if (wait == Wait::Failed || !join.start(viewOf(scroller.last()))) return ScrollEnd::Failed;
    if (wait != Wait::Done) return endOfWait(wait);
    bool firstUnsettled = scroller.unsettled();
    // A first turn that shows nothing may have gone astray: nothing
    // scrolled is said only after a few.
    int turnsLeftUnseen = FIRST_TURNS;
    for (;;) {
        const int notches = notchesFor(join);
        wait = scroller.scrolled(notches);
        if (wait != Wait::Done) return endOfWait(wait);
        if (scroller.unchanged() && !join.joined() && --turnsLeftUnseen > 0) continue;
        if (scroller.unchanged()) return join.joined() ? ScrollEnd::Ended : ScrollEnd::NotScrolled;
        switch (join.add(viewOf(scroller.next()), notches)) {
        case LongJoin::Step::Joined:
            scroller.keepNext();
            scroller.watch(join.contentBox());
            firstUnsettled = false;
            break;
        case LongJoin::Step::Still:
            // Something changed in place (a caret): as at the end.
            return join.joined() ? ScrollEnd::Ended : ScrollEnd::NotScrolled;
        case LongJoin::Step::Lost:
            return scroller.unsettled() || firstUnsettled ? ScrollEnd::Changing : ScrollEnd::Lost;
        case LongJoin::Step::Full: return ScrollEnd::Full;
        case LongJoin::Step::NoMemory: return ScrollEnd::Failed;
        }
    }
}

}  // namespace

ScrollEnd captureScrolling(const ScrollSettings& settings, Picture& result) {
    const Box& region = settings.region;
    const Point centre{(region.left + region.right) / 2, (region.top + region.bottom) / 2};
    Scroller scroller(settings, GetAncestor(WindowFromPoint(POINT{centre.x, centre.y}), GA_ROOT), centre);
    LongJoin join(region.width(), region.height(), settings.limitRows);
    if (!scroller.prepare()) return ScrollEnd::Failed;
    POINT pointer;
    const bool hadPointer = GetCursorPos(&pointer) != 0;
    const ScrollEnd end = scrollAndJoin(scroller, join);
    if (hadPointer) SetCursorPos(pointer.x, pointer.y);
    // Stopped before the first grab: nothing to keep.
    if (end == ScrollEnd::Failed || !join.started() || !join.finish(result)) return ScrollEnd::Failed;
    return end;
}
