#include "capture/history_strip.h"

#include <string.h>

#include "base/rect_conversion.h"

bool HistoryStrip::open(const Box& monitor) {
    monitor_ = monitor;
    count_ = sortedHistory(path_, list_);
    chosen_ = 0;
    bandFirst_ = -1;
    return open_ = count_ > 0;
}

void HistoryStrip::paint(HDC dc) {
    // The band is made once a page; an entry that cannot be read leaves the
    // list, and the band is made again without it.
    for (;;) {
        chosen_ = stripChoice(chosen_, 0, count_);
        layout_ = stripLayout(monitor_, count_, chosen_);
        if (bandFirst_ == layout_.first) break;
        bandFirst_ = layout_.first;
        band_.create(layout_.band.width(), layout_.band.height());
        const HDC band = band_.dc();
        SetStretchBltMode(band, HALFTONE);
        for (int i = 0; i < layout_.shown; ++i) {
            if (!readHistoryPicture(pathOf(layout_.first + i), picture_)) {
                leaveOut(layout_.first + i);
                break;
            }
            const Box fit = fittedInCell(i, picture_.width(), picture_.height());
            StretchBlt(band, fit.left, fit.top, fit.width(), fit.height(), picture_.dc(), 0, 0, picture_.width(),
                       picture_.height(), SRCCOPY);
        }
    }
    const Box& band = layout_.band;
    BitBlt(dc, band.left, band.top, band.width(), band.height(), band_.dc(), 0, 0, SRCCOPY);
    if (!count_) return;  // the last one removed
    // The chosen one in a white frame: the black around it inverted, the
    // cell inverted back.
    const Box cell = chosenCell();
    const RECT frame = rectOf(grown(cell, STRIP_GAP / 3)), inside = rectOf(cell);
    InvertRect(dc, &frame);
    InvertRect(dc, &inside);
}

bool HistoryStrip::chooseAt(Point p) {
    const int entry = stripEntryAt(layout_, Point{p.x - layout_.band.left, p.y - layout_.band.top});
    if (entry >= 0) chosen_ = entry;
    return entry >= 0;
}

Box HistoryStrip::chosenCell() const {
    const Box cell = stripCell(chosen_ - layout_.first);
    return boxOfSize(cell.left + layout_.band.left, cell.top + layout_.band.top, STRIP_CELL_WIDTH, STRIP_CELL_HEIGHT);
}

bool HistoryStrip::readChosen() { return count_ && readHistoryPicture(pathOf(chosen_), picture_); }

void HistoryStrip::removeChosen() {
    if (!count_) return;
    DeleteFileW(pathOf(chosen_));
    leaveOut(chosen_);
}

bool HistoryStrip::recall(Box& region) {
    if (!recalled_) count_ = sortedHistory(path_, list_);
    if (recalled_ >= count_) return false;
    region = list_[recalled_++].region;
    return true;
}

const wchar_t* HistoryStrip::pathOf(int index) {
    historyName(list_[index], path_.name);
    return path_.text;
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) void HistoryStrip::leaveOut(int index) {
    --count_;
    memmove(list_ + index, list_ + index + 1, (count_ - index) * sizeof *list_);
    bandFirst_ = -1;
}
