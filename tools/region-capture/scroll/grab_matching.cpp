#include "scroll/grab_matching.h"

namespace {

// FNV-1a over whole pixels; the byte above the colour is not part of it.
unsigned hashRow(const unsigned* row, int width) {
    unsigned hash = 2166136261u;
    for (int x = 0; x < width; ++x) hash = (hash ^ (row[x] & 0xFFFFFF)) * 16777619u;
    return hash ^ (hash >> 15);
}

bool sameRow(const GrabView& a, int ya, const GrabView& b, int yb) {
    const unsigned* p = a.row(ya);
    const unsigned* q = b.row(yb);
    for (int x = 0; x < a.width; ++x)
        if ((p[x] ^ q[x]) & 0xFFFFFF) return false;
    return true;
}

// The rows of after in [top, bottom - shift) are the rows of before shift
// further down, by hash.
bool hashesFit(const unsigned* before, const unsigned* after, int top, int bottom, int shift) {
    for (int y = top; y < bottom - shift; ++y)
        if (after[y] != before[y + shift]) return false;
    return true;
}

bool pixelsFit(const GrabView& before, const GrabView& after, int top, int bottom, int shift) {
    for (int y = top; y < bottom - shift; ++y)
        if (!sameRow(after, y, before, y + shift)) return false;
    return true;
}

int distance(int a, int b) { return a > b ? a - b : b - a; }

// Nearest to the expected shift, the smaller of two equally near; the
// smallest when nothing is expected.
bool preferred(int shift, int best, int expected) {
    if (!best) return true;
    if (!expected) return shift < best;
    const int d = distance(shift, expected), bestD = distance(best, expected);
    return d < bestD || (d == bestD && shift < best);
}

}  // namespace

void hashRows(const GrabView& grab, unsigned* hashes) {
    for (int y = 0; y < grab.height; ++y) hashes[y] = hashRow(grab.row(y), grab.width);
}

GrabMatch matchGrabs(const GrabView& before, const unsigned* beforeHashes, const GrabView& after,
                     const unsigned* afterHashes, int expected) {
    const int height = before.height;
    GrabMatch match = {GrabMatch::Lost, 0, 0, 0, false};
    if (after.height != height || after.width != before.width) return match;
    auto still = [&](int y) { return beforeHashes[y] == afterHashes[y] && sameRow(before, y, after, y); };
    int header = 0;
    while (header < height && still(header)) ++header;
    if (header == height) {
        match.kind = GrabMatch::Still;
        return match;
    }
    int footer = 0;
    while (footer < height - header && still(height - 1 - footer)) ++footer;
    // Content rows that only happen to stay the same (blank ones under the
    // header) count as still here: they are then taken in a later step.
    match.header = header;
    match.footer = footer;
    const int top = header, bottom = height - footer;
    // Every shift leaves at least one row to compare.
    int best = 0, fitting = 0;
    for (int shift = 1; shift < bottom - top; ++shift) {
        if (!hashesFit(beforeHashes, afterHashes, top, bottom, shift)) continue;
        ++fitting;
        if (preferred(shift, best, expected)) best = shift;
    }
    // A hash collision would fail here: the grabs then do not join, and no
    // seam is made from it.
    if (!best || !pixelsFit(before, after, top, bottom, best)) return match;
    match.kind = GrabMatch::Moved;
    match.shift = best;
    match.ambiguous = fitting > 1;
    return match;
}
