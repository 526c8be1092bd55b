#include "pin/pin_zoom.h"

namespace {
constexpr int LEVEL_COUNT = sizeof PIN_ZOOM_LEVELS / sizeof PIN_ZOOM_LEVELS[0];
}

int steppedZoom(int percent, int steps) {
    int index = 0;
    while (index + 1 < LEVEL_COUNT && PIN_ZOOM_LEVELS[index] < percent) ++index;
    // A level between two steps counts as the lower one when zooming in.
    if (steps > 0 && PIN_ZOOM_LEVELS[index] > percent && index > 0) --index;
    index += steps;
    if (index < 0) index = 0;
    if (index >= LEVEL_COUNT) index = LEVEL_COUNT - 1;
    return PIN_ZOOM_LEVELS[index];
}

void shrinkInto(const Picture& from, Picture& to) {
    GdiFlush();
    const int fromWidth = from.width(), fromHeight = from.height(), width = to.width(), height = to.height();
    for (int y = 0; y < height; ++y) {
        const int top = y * fromHeight / height, bottom = (y + 1) * fromHeight / height;
        for (int x = 0; x < width; ++x) {
            const int left = x * fromWidth / width, right = (x + 1) * fromWidth / width;
            unsigned red = 0, green = 0, blue = 0;
            for (int v = top; v < bottom; ++v)
                for (int u = left; u < right; ++u) {
                    const unsigned pixel = from.row(v)[u];
                    red += pixel >> 16 & 0xFF;
                    green += pixel >> 8 & 0xFF;
                    blue += pixel & 0xFF;
                }
            const unsigned count = (bottom - top) * (right - left);
            to.row(y)[x] = red / count << 16 | green / count << 8 | blue / count;
        }
    }
}

int zoomedLength(int length, int percent) {
    const long long zoomed = (static_cast<long long>(length) * percent + 50) / 100;
    return zoomed < 1 ? 1 : static_cast<int>(zoomed);
}

Box zoomedClient(const Box& client, Point pointer, int pictureWidth, int pictureHeight, int toPercent) {
    const int width = zoomedLength(pictureWidth, toPercent), height = zoomedLength(pictureHeight, toPercent);
    if (client.empty()) return boxOfSize(client.left, client.top, width, height);
    const long long left = pointer.x - static_cast<long long>(pointer.x - client.left) * width / client.width();
    const long long top = pointer.y - static_cast<long long>(pointer.y - client.top) * height / client.height();
    return boxOfSize(static_cast<int>(left), static_cast<int>(top), width, height);
}
