#include "edit/pixel_effects.h"

unsigned blended(unsigned below, unsigned colour, unsigned amount, unsigned whole) {
    unsigned result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned b = (below >> shift) & 0xFF, c = (colour >> shift) & 0xFF;
        result |= ((c * amount + b * (whole - amount) + whole / 2) / whole) << shift;
    }
    return result;
}

void fillArea(Picture& target, const Box& box, unsigned colour, const Box& clip) {
    const Box area = intersection(intersection(box, clip), Box{0, 0, target.width(), target.height()});
    for (int y = area.top; y < area.bottom; ++y) {
        unsigned* row = target.row(y);
        for (int x = area.left; x < area.right; ++x) row[x] = colour;
    }
}

void frameArea(Picture& target, const Box& box, int thickness, unsigned colour, const Box& clip) {
    Box strips[OUTLINE_STRIPS];
    outlineStrips(box, thickness, strips);
    for (const Box& strip : strips) fillArea(target, strip, colour, clip);
}

namespace {

// The first multiple of step at or below value, for negative values too.
int alignedDown(int value, int step) {
    return value >= 0 ? value - value % step : value - ((value % step) + step) % step;
}

}  // namespace

void blendThroughMask(Picture& target, const Picture& mask, const Box& maskBox, unsigned colour, const Box& area) {
    const Box todo = intersection(intersection(maskBox, area), Box{0, 0, target.width(), target.height()});
    if (todo.empty()) return;
    GdiFlush();  // GDI may still be drawing the mask
    for (int y = todo.top; y < todo.bottom; ++y) {
        const unsigned* covered = mask.row(y - maskBox.top) - maskBox.left;
        unsigned* pixels = target.row(y);
        for (int x = todo.left; x < todo.right; ++x)
            if (covered[x] & 0xFFFFFF) pixels[x] = blended(pixels[x] & 0xFFFFFF, colour, MARKER_ALPHA, 256);
    }
}

void pixelate(Picture& target, const Picture& source, const Box& box, int block, const Box& area) {
    const Box canvas{0, 0, target.width(), target.height()};
    const Box todo = intersection(intersection(box, area), canvas);
    if (todo.empty() || block < 1) return;
    const Box covered = intersection(box, Box{0, 0, source.width(), source.height()});
    GdiFlush();
    for (int top = alignedDown(todo.top, block); top < todo.bottom; top += block) {
        for (int left = alignedDown(todo.left, block); left < todo.right; left += block) {
            const Box square = intersection(Box{left, top, left + block, top + block}, covered);
            if (square.empty()) continue;
            unsigned sum[3] = {0, 0, 0};
            for (int y = square.top; y < square.bottom; ++y) {
                const unsigned* row = source.row(y);
                for (int x = square.left; x < square.right; ++x) {
                    sum[0] += row[x] & 0xFF;
                    sum[1] += (row[x] >> 8) & 0xFF;
                    sum[2] += (row[x] >> 16) & 0xFF;
                }
            }
            const unsigned n = static_cast<unsigned>(square.width() * square.height());
            const unsigned average = (sum[0] + n / 2) / n | (sum[1] + n / 2) / n << 8 | (sum[2] + n / 2) / n << 16;
            const Box written = intersection(square, todo);
            for (int y = written.top; y < written.bottom; ++y) {
                unsigned* row = target.row(y);
                for (int x = written.left; x < written.right; ++x) row[x] = average;
            }
        }
    }
}
