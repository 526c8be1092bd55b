#pragma once
#include <memory>

#include "scroll/grab_matching.h"
#include "scroll/long_rows.h"

// A long picture joined from grabs of one region taken while the content
// under it scrolls: rows that stay still at the top (a header) appear once
// at its start, rows that stay still at the bottom (a footer) once at its
// end, and every row of the content once between them.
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
    // moved. Lost: it does not join the last one (the content changed
    // otherwise, or moved by more than the region). Full: joining it would
    // pass the limit. In all but Joined the grab is left out.
    Step add(const GrabView& next);
    // The height the picture has now, with the last grab's rest.
    int height() const { return rows_.height() + height_ - taken_; }
    // The shift of the first step that only one shift fitted; 0 before.
    int expectedShift() const { return expected_; }
    // Takes the rest of the last grab and moves everything into the picture.
    bool finish(Picture& picture);

private:
    bool take(int from, int to);

    int width_, height_, limit_;
    std::unique_ptr<unsigned[], FreeDeleter> last_;  // the last grab joined
    std::unique_ptr<unsigned[], FreeDeleter> lastHashes_, nextHashes_;
    LongRows rows_;
    int taken_ = 0;  // the last grab's rows above this are in rows_
    int expected_ = 0;
};
