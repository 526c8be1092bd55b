#include "joining/grab_matching.h"

namespace {

// A run of this many columns that do not follow the content ends it.
constexpr int EDGE_COLUMNS = 4;
// Where no shift fits every row (a header or footer that changes by itself,
// a caret), one fits when the rows agreeing with it span half of those it
// leaves to compare, with at most one in eight between them disagreeing.
constexpr int COVER_DENOMINATOR = 2;
constexpr int UNFIT_DENOMINATOR = 8;
constexpr int UNFIT_PENALTY = 4;
// A change that no shift explains, within this share of the rows, is
// something changing in place (a caret, a spinner), not a scroll.
constexpr int LOCAL_CHANGE_DENOMINATOR = 8;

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

int distance(int a, int b) { return a > b ? a - b : b - a; }

struct Fit {
    int shift = 0, top = 0, bottom = 0, agreeing = 0;
    int unfitting() const { return bottom - top - agreeing; }
};

// The rows of after in [from, to - shift) against those of before shift
// further down; with pixels, the rows whose hashes agree are checked.
Fit fitOf(const GrabView& before, const unsigned* beforeHashes, const GrabView& after, const unsigned* afterHashes,
          int from, int to, int shift, bool checkPixels) {
    Fit fit;
    fit.shift = shift;
    int last = -1;
    for (int y = from; y < to - shift; ++y) {
        if (afterHashes[y] != beforeHashes[y + shift]) continue;
        if (checkPixels && !sameRow(after, y, before, y + shift)) continue;
        if (last < 0) fit.top = y;
        last = y;
        ++fit.agreeing;
    }
    fit.bottom = last + 1;
    return fit;
}

bool fitsEveryRow(const Fit& fit, int from, int to) { return fit.agreeing == to - from - fit.shift; }

bool fitsMostRows(const Fit& fit, int compared) {
    const int span = fit.bottom - fit.top;
    return fit.agreeing > 0 && span * COVER_DENOMINATOR >= compared && fit.unfitting() * UNFIT_DENOMINATOR <= span;
}

int score(const Fit& fit) { return fit.agreeing - UNFIT_PENALTY * fit.unfitting(); }

// Nearest to the expected shift, the smaller of two equally near; the
// smallest when nothing is expected.
bool nearer(int shift, int best, int expected) {
    if (!expected) return shift < best;
    const int d = distance(shift, expected), bestD = distance(best, expected);
    return d < bestD || (d == bestD && shift < best);
}

// A shift that every row fits, as the old way; else the one that most rows
// fit with fewest disagreeing. Sets ambiguous when another fits as well.
Fit bestFit(const GrabView& before, const unsigned* beforeHashes, const GrabView& after, const unsigned* afterHashes,
            int from, int to, int expected, bool& ambiguous) {
    Fit every, most;
    int everyCount = 0, mostTies = 0;
    for (int shift = 1; shift < to - from; ++shift) {
        const Fit fit = fitOf(before, beforeHashes, after, afterHashes, from, to, shift, false);
        if (fitsEveryRow(fit, from, to)) {
            ++everyCount;
            if (!every.shift || nearer(shift, every.shift, expected)) every = fit;
        } else if (!everyCount && fitsMostRows(fit, to - from - shift)) {
            // With a shift expected, the nearest of those with the fewest
            // rows disagreeing (a repeated pattern fits smaller shifts over
            // more rows); without, the one most rows fit.
            const int better = expected ? most.unfitting() - fit.unfitting() : score(fit) - score(most);
            if (most.shift && !better) ++mostTies;
            if (!most.shift || better > 0 || (!better && nearer(shift, most.shift, expected))) {
                if (most.shift && better > 0) mostTies = 0;
                most = fit;
            }
        }
    }
    ambiguous = every.shift ? everyCount > 1 : mostTies > 0;
    return every.shift ? every : most;
}

}  // namespace

void hashRows(const GrabView& grab, unsigned* hashes) {
    for (int y = 0; y < grab.height; ++y) hashes[y] = hashRow(grab.row(y), grab.width);
}

GrabMatch matchGrabs(const GrabView& before, const unsigned* beforeHashes, const GrabView& after,
                     const unsigned* afterHashes, int expected) {
    const int height = before.height;
    GrabMatch match = {GrabMatch::Lost, 0, 0, 0, 0, false};
    if (after.height != height || after.width != before.width) return match;
    auto still = [&](int y) { return beforeHashes[y] == afterHashes[y] && sameRow(before, y, after, y); };
    int from = 0;
    while (from < height && still(from)) ++from;
    if (from == height) {
        match.kind = GrabMatch::Still;
        return match;
    }
    int to = height;
    while (to > from && still(to - 1)) --to;
    // Only the rows between those that stayed can hold the moved content;
    // every shift leaves at least one row of them to compare.
    bool ambiguous = false;
    const Fit best = bestFit(before, beforeHashes, after, afterHashes, from, to, expected, ambiguous);
    if (best.shift) {
        // A hash collision fails here: the grabs then do not join, and no
        // seam is made from it.
        const Fit checked = fitOf(before, beforeHashes, after, afterHashes, from, to, best.shift, true);
        if (fitsEveryRow(checked, from, to) || fitsMostRows(checked, to - from - best.shift)) {
            match.kind = GrabMatch::Moved;
            match.shift = checked.shift;
            match.top = checked.top;
            match.bottom = checked.bottom;
            match.unfitting = checked.unfitting();
            match.ambiguous = ambiguous;
            return match;
        }
    }
    if ((to - from) * LOCAL_CHANGE_DENOMINATOR <= height) match.kind = GrabMatch::Still;
    return match;
}

void movingColumns(const GrabView& before, const GrabView& after, const GrabMatch& match, int& left, int& right) {
    // A column follows the content when it disagrees in no more rows than
    // the match left unfitting anyway (a caret's); a scroll bar's column
    // disagrees at its arrows and at both ends of its thumb.
    auto follows = [&](int x) {
        int disagreeing = 0;
        for (int y = match.top; y < match.bottom; ++y)
            if ((after.row(y)[x] ^ before.row(y + match.shift)[x]) & 0xFFFFFF && ++disagreeing > match.unfitting)
                return false;
        return true;
    };
    const int middle = before.width / 2;
    left = right = middle;
    for (int x = middle, run = 0; x >= 0 && run < EDGE_COLUMNS; --x) {
        if (follows(x)) {
            left = x;
            run = 0;
        } else {
            ++run;
        }
    }
    for (int x = middle, run = 0; x < before.width && run < EDGE_COLUMNS; ++x) {
        if (follows(x)) {
            right = x + 1;
            run = 0;
        } else {
            ++run;
        }
    }
    if (right <= left) left = 0, right = before.width;
}
