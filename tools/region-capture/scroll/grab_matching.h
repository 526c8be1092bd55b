#pragma once

// Finding how far the content under a region moved between two grabs, from
// their pixels alone. Rows are compared by hash first; the chosen shift is
// then checked pixel by pixel, so a hash collision cannot make a seam.

// Rows of 0x00RRGGBB pixels, stride pixels apart.
struct GrabView {
    const unsigned* pixels;
    int width;
    int height;
    int stride;

    const unsigned* row(int y) const { return pixels + y * stride; }
};

// One hash per row of the grab (height of them).
void hashRows(const GrabView& grab, unsigned* hashes);

struct GrabMatch {
    enum Kind { Still, Moved, Lost } kind;  // Lost: the grabs do not join
    int shift;       // Moved: how many rows the content moved up
    int header;      // rows at the top that did not move
    int footer;      // rows at the bottom that did not move
    bool ambiguous;  // several shifts fit equally (repeated or blank rows)
};

// Compares the grab before a scroll with the grab after it: the rows between
// those that stay still at the top and at the bottom must move up together,
// by a shift that leaves at least one row of them to compare. Where several
// shifts fit, the one nearest to expected (0: unknown) is taken, else the
// smallest.
GrabMatch matchGrabs(const GrabView& before, const unsigned* beforeHashes, const GrabView& after,
                     const unsigned* afterHashes, int expected);
