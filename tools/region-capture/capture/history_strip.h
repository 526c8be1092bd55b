#pragma once
#include <windows.h>

#include "base/picture.h"
#include "capture/strip_layout.h"
#include "output/history.h"

// The history's pictures in the overlay, newest first (laid out as
// strip_layout.h tells): one is chosen, to be copied, saved, pinned or
// removed. Only the page shown is read, into small pictures, so that a big
// history never stalls the overlay; a damaged entry is left out when read.
class HistoryStrip {
public:
    // Lists the history for a strip over monitor (canvas coordinates), the
    // newest chosen; false, the strip closed, when the history holds none.
    bool open(const Box& monitor);
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    const Box& band() const { return layout_.band; }
    // Draws the strip on the window's dc, reading its page first where it changed.
    void paint(HDC dc);
    // Chooses the entry under p (canvas coordinates); false when there is none.
    bool chooseAt(Point p);
    void step(int by) { chosen_ = stripChoice(chosen_, by, count_); }
    // Reads the chosen entry whole into picture(); false when there is none
    // or it cannot be read.
    bool readChosen();
    const Picture& picture() const { return picture_; }
    // The chosen entry's cell (canvas coordinates), and where it lay on the screen.
    Box chosenCell() const;
    const Box& chosenRegion() const { return list_[chosen_].region; }
    // Deletes the chosen entry's file; the next one takes its place.
    void removeChosen();
    // H: the region of the newest entry (listing the history), then of the
    // one after the last it gave; false past the oldest.
    bool recall(Box& region);

private:
    // The path of the entry.
    const wchar_t* pathOf(int index);
    // Takes the entry out of the list (its file stays) and the page is read again.
    void leaveOut(int index);

    bool open_;
    HistoryPath path_;
    HistoryList list_;
    int count_;
    int chosen_;
    int recalled_;  // how many entries H went through
    Box monitor_;
    StripLayout layout_;
    Picture band_;   // the strip as it shows: its page's small pictures on black
    int bandFirst_;  // the entry first on band_; -1 when it must be made again
    Picture picture_;
};
