#include "joining/long_join.h"
#include "base/pixel_rows.h"

LongJoin::LongJoin(int width, int height, int limitRows)
    : width_(width), height_(height), limit_(limitRows), right_(width), rows_(width), content_{0, 0, width, height} {}

bool LongJoin::start(const GrabView& first) {
    last_.reset(allocatePixels(static_cast<size_t>(width_) * height_));
    lastHashes_.reset(allocatePixels(height_));
    nextHashes_.reset(allocatePixels(height_));
    if (!last_ || !lastHashes_ || !nextHashes_ || first.width != width_ || first.height != height_) return false;
    copyPixelRows(last_.get(), width_, first.row(0), first.stride, width_, height_);
    return true;
}

GrabMatch LongJoin::matchOver(const GrabView& last, const GrabView& next, int left, int right, int expected) {
    const GrabView before = last.columns(left, right), after = next.columns(left, right);
    hashRows(before, lastHashes_.get());
    hashRows(after, nextHashes_.get());
    return matchGrabs(before, lastHashes_.get(), after, nextHashes_.get(), expected);
}

LongJoin::Step LongJoin::add(const GrabView& next, int notches) {
    if (next.width != width_ || next.height != height_) return Step::Lost;
    const GrabView last = {last_.get(), width_, height_, width_};
    const int expected = expected_ * notches;
    int left = left_, right = right_;
    if (!joined_) {
        // The middle half of the region finds the first shift, clear of
        // what stands at its sides; where it cannot tell (lines that differ
        // only at their start or end), the left or right three quarters
        // (clear of a scroll bar on the other side), then the whole width.
        // The columns that follow that shift are the content's from then on.
        const int quarter = width_ / 4;
        const int bands[][2] = {{quarter, width_ - quarter}, {0, width_ - quarter}, {quarter, width_}, {0, width_}};
        GrabMatch middle = {};
        for (const auto& band : bands) {
            middle = matchOver(last, next, band[0], band[1], expected);
            if (middle.kind == GrabMatch::Moved) break;
        }
        if (middle.kind == GrabMatch::Still) return Step::Still;
        if (middle.kind == GrabMatch::Lost) return Step::Lost;
        movingColumns(last, next, middle, left, right);
    }
    const GrabMatch match = matchOver(last, next, left, right, expected);
    if (match.kind == GrabMatch::Still) return Step::Still;
    if (match.kind == GrabMatch::Lost) return Step::Lost;
    // The last grab's rows down to where the fitting rows end (in it, shift
    // rows lower) are content, and the next grab holds them shift rows
    // higher. Rows under them (a footer, a caret's) are taken from a later
    // grab; a footer found taller than the rows not yet taken (a repeated
    // pattern that lines up this time) takes nothing twice.
    int end = match.bottom + match.shift;
    if (end < taken_) end = taken_;
    if (height() + match.shift > limit_) return Step::Full;
    if (!joined_) {
        left_ = left;
        right_ = right;
        rows_.setWidth(right - left);
    }
    if (!take(taken_, end)) return Step::NoMemory;
    joined_ = true;
    taken_ = end - match.shift;
    if (!expected_ && !match.ambiguous && match.shift % notches == 0) expected_ = match.shift / notches;
    content_ = Box{left, match.top, right, match.bottom + match.shift};
    copyPixelRows(last_.get(), width_, next.row(0), next.stride, width_, height_);
    return Step::Joined;
}

bool LongJoin::take(int from, int to) {
    for (int y = from; y < to; ++y)
        if (!rows_.append(last_.get() + y * width_ + left_)) return false;
    return true;
}

bool LongJoin::finish(Picture& picture) {
    if (!last_ || !take(taken_, height_)) return false;
    taken_ = height_;
    return rows_.moveInto(picture);
}
