#include "capture/strip_layout.h"

namespace {

constexpr int STEP = STRIP_CELL_WIDTH + STRIP_GAP;

}  // namespace

StripLayout stripLayout(const Box& monitor, int count, int chosen) {
    const int perPage = larger(1, (monitor.width() - STRIP_GAP) / STEP);
    const int first = larger(chosen, 0) / perPage * perPage;
    const int top = (monitor.top + monitor.bottom) / 2 - STRIP_CELL_HEIGHT / 2 - STRIP_GAP;
    return StripLayout{Box{monitor.left, top, monitor.right, top + STRIP_CELL_HEIGHT + 2 * STRIP_GAP}, first,
                       smaller(perPage, count - first)};
}

// Kept out of line: copied into its callers it makes the tool larger.
__attribute__((noinline)) Box stripCell(int position) {
    return boxOfSize(STRIP_GAP + position * STEP, STRIP_GAP, STRIP_CELL_WIDTH, STRIP_CELL_HEIGHT);
}

int stripEntryAt(const StripLayout& layout, Point p) {
    const int position = (p.x - STRIP_GAP) / STEP;
    return position >= 0 && position < layout.shown && stripCell(position).contains(p) ? layout.first + position : -1;
}

int stripChoice(int chosen, int step, int count) { return smaller(larger(chosen + step, 0), count - 1); }

Box fittedInCell(int position, int width, int height) {
    const Box cell = stripCell(position);
    int w = smaller(width, STRIP_CELL_WIDTH), h = smaller(height, STRIP_CELL_HEIGHT);
    // The side scaled down the more decides; the other follows it. Each
    // product is at most the picture's pixels (canHoldPicture): no overflow.
    if (w * height < h * width) h = larger(1, w * height / width);
    else w = larger(1, h * width / height);
    return boxOfSize(cell.left + (STRIP_CELL_WIDTH - w) / 2, cell.top + (STRIP_CELL_HEIGHT - h) / 2, w, h);
}
