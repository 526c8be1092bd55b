#pragma once

// Finding how far the content under a region moved between two grabs, from
// their pixels alone. Rows are compared by hash first; the rows that fit the
// chosen shift are then checked pixel by pixel, so a hash collision cannot
// make a seam.

// Rows of 0x00RRGGBB pixels, stride pixels apart.
struct GrabView {
    const unsigned* pixels;
    int width;
    int height;
    int stride;

    const unsigned* row(int y) const { return pixels + y * stride; }
    // The same rows, columns [left, right) only.
    GrabView columns(int left, int right) const { return GrabView{pixels + left, right - left, height, stride}; }
};

// One hash per row of the grab (height of them).
void hashRows(const GrabView& grab, unsigned* hashes);

// How two grabs relate. Moved: the rows [top, bottom) of the grab after
// the scroll are, but for a few (a blinking caret), the rows shift further
// down in the grab before; rows above top stayed (a header, even one that
// changes by itself) and so did the rows from bottom + shift down (a footer).
struct GrabMatch {
    enum Kind { Still, Moved, Lost } kind;  // Lost: the grabs do not join
    int shift;       // Moved: how many rows the content moved up
    int top;         // Moved: the first row of the after grab that fits
    int bottom;      // Moved: the row after the last one that fits
    int unfitting;   // Moved: rows in [top, bottom) that do not fit (a caret)
    bool ambiguous;  // several shifts fit equally (repeated or blank rows)
};

// Compares the grab before a scroll with the grab after it. A shift fits
// when the rows that agree with it cover most of the rows it leaves to
// compare and few rows between them disagree; a shift that fits every row
// is taken first, the one nearest to expected (0: unknown), else the
// smallest; else the one most rows fit. A change of only a few rows that no shift
// explains (a caret blinking) counts as Still.
GrabMatch matchGrabs(const GrabView& before, const unsigned* beforeHashes, const GrabView& after,
                     const unsigned* afterHashes, int expected);

// The columns of the grabs that move with the content, once a match is
// known: from the middle outwards, up to the first run of columns whose
// pixels do not follow the shift (a scroll bar, a window's edge). A column
// or two that do not follow it inside the content (a caret) are kept.
// Writes the first column and the one after the last.
void movingColumns(const GrabView& before, const GrabView& after, const GrabMatch& match, int& left, int& right);
