#pragma once
#include <memory>

#include "base/geometry.h"
#include "base/pixel_memory.h"
#include "joining/grab_matching.h"
#include "joining/long_rows.h"

// A long picture joined from grabs of one region taken while the content
// under it scrolls: rows that stay at the top (a header) appear once at its
// start, as first seen; rows that stay at the bottom (a footer) once at its
// end, as last seen; every row of the content once between them. Columns at
// the sides that do not move with the content (a scroll bar, a window's
// edge) are left out once the first step shows them.
class LongJoin {
public:
    enum class Step { Joined, Still, Lost, Full, NoMemory };

    // limitRows: the longest picture that may be made.
    LongJoin(int width, int height, int limitRows);
    LongJoin(const LongJoin&) = delete;
    LongJoin& operator=(const LongJoin&) = delete;

    // The first grab; false when memory runs out.
    bool start(const GrabView& first);
    // A grab after a scroll. Joined: its new rows are taken. Still: nothing
    // moved (or only a few rows changed in place, as a caret blinks). Lost:
    // it does not join the last one (the content changed otherwise, or moved
    // by more than the region). Full: joining it would pass the limit. In
    // all but Joined the grab is left out. notches: how many the wheel
    // turned since the last grab, for the shift to expect.
    Step add(const GrabView& next, int notches = 1);
    // The height the picture has now, with the last grab's rest.
    int height() const { return rows_.height() + height_ - taken_; }
    // The shift of one notch, from the first step that only one shift
    // fitted; 0 before.
    int expectedShift() const { return expected_; }
    bool started() const { return last_ != nullptr; }
    // The part of the region that moves with the content, as the last step
    // that joined found it: the whole region before.
    Box contentBox() const { return content_; }
    int contentRows() const { return content_.height(); }
    // True once a step joined: the columns kept are then known.
    bool joined() const { return joined_; }
    // The columns of the region the picture keeps: all until a step joined.
    int left() const { return left_; }
    int right() const { return right_; }
    // Takes the rest of the last grab and moves everything into the picture.
    bool finish(Picture& picture);

private:
    GrabMatch matchOver(const GrabView& last, const GrabView& next, int left, int right, int expected);
    bool take(int from, int to);

    int width_, height_, limit_;
    int left_ = 0, right_;
    bool joined_ = false;
    PixelBlock last_;  // the last grab joined
    PixelBlock lastHashes_, nextHashes_;
    LongRows rows_;
    int taken_ = 0;  // the last grab's rows above this are in rows_
    int expected_ = 0;
    Box content_;
};
