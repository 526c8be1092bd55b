#include "scroll/long_join.h"

#include <stdlib.h>
#include <string.h>

namespace {
unsigned* allocatePixels(int count) { return static_cast<unsigned*>(malloc(static_cast<size_t>(count) * sizeof(unsigned))); }
}  // namespace

LongJoin::LongJoin(int width, int height, int limitRows)
    : width_(width), height_(height), limit_(limitRows), rows_(width) {}

bool LongJoin::start(const GrabView& first) {
    last_.reset(allocatePixels(width_ * height_));
    lastHashes_.reset(allocatePixels(height_));
    nextHashes_.reset(allocatePixels(height_));
    if (!last_ || !lastHashes_ || !nextHashes_ || first.width != width_ || first.height != height_) return false;
    for (int y = 0; y < height_; ++y) memcpy(last_.get() + y * width_, first.row(y), width_ * sizeof(unsigned));
    hashRows(first, lastHashes_.get());
    return true;
}

LongJoin::Step LongJoin::add(const GrabView& next) {
    hashRows(next, nextHashes_.get());
    const GrabView last = {last_.get(), width_, height_, width_};
    const GrabMatch match = matchGrabs(last, lastHashes_.get(), next, nextHashes_.get(), expected_);
    if (match.kind == GrabMatch::Still) return Step::Still;
    if (match.kind == GrabMatch::Lost) return Step::Lost;
    // The last grab's rows down to the footer are content, and the next grab
    // holds them shift rows higher. Content rows that only happened to stay
    // the same over the footer are taken from a later grab; a footer found
    // taller than the rows not yet taken (a repeated pattern that lines up
    // this time) takes nothing twice.
    int end = height_ - match.footer;
    if (end < taken_) end = taken_;
    if (height() + match.shift > limit_) return Step::Full;
    if (!take(taken_, end)) return Step::NoMemory;
    taken_ = end - match.shift;
    if (!expected_ && !match.ambiguous) expected_ = match.shift;
    for (int y = 0; y < height_; ++y) memcpy(last_.get() + y * width_, next.row(y), width_ * sizeof(unsigned));
    lastHashes_.swap(nextHashes_);
    return Step::Joined;
}

bool LongJoin::take(int from, int to) {
    for (int y = from; y < to; ++y)
        if (!rows_.append(last_.get() + y * width_)) return false;
    return true;
}

bool LongJoin::finish(Picture& picture) {
    if (!last_ || !take(taken_, height_)) return false;
    taken_ = height_;
    return rows_.moveInto(picture);
}
