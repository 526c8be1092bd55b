#include "edit/smooth_shapes.h"

#include "edit/pixel_effects.h"

namespace {

float clamped(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
// A square root without the C library: a first guess from the float's bits,
// then Newton's steps, good to a millionth.
float root(float value) {
    if (!(value > 0)) return 0;
    unsigned bits;
    __builtin_memcpy(&bits, &value, sizeof bits);
    bits = 0x1FBD1DF5 + (bits >> 1);
    float r;
    __builtin_memcpy(&r, &bits, sizeof r);
    for (int i = 0; i < 3; ++i) r = (r + value / r) / 2;
    return r;
}
int floorOf(float value) { return value >= 0 ? static_cast<int>(value) : -static_cast<int>(-value) - 1; }

// How far p lies outside the ellipse of half-axes a, b about the origin
// (negative inside): exact for circles and on the axes, close elsewhere.
float ellipseDistance(float x, float y, float a, float b) {
    const float nx = x / a, ny = y / b, k0 = root(nx * nx + ny * ny);
    const float k1 = root(nx * nx / (a * a) + ny * ny / (b * b));
    return k1 > 1e-6f ? k0 * (k0 - 1) / k1 : -a;
}

}  // namespace

bool SmoothShapes::start(const Box& area) {
    area_ = area.empty() ? Box{0, 0, 0, 0} : area;
    const size_t rows = area_.height(), bytes = rows * 2 * sizeof(int) + rows * area_.width();
    memory_.reset(area.empty() ? nullptr : HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes));
    firsts_ = static_cast<int*>(memory_.get());
    ends_ = firsts_ ? firsts_ + rows : nullptr;
    shares_ = firsts_ ? reinterpret_cast<unsigned char*>(ends_ + rows) : nullptr;
    for (size_t row = 0; ends_ && row < rows; ++row) firsts_[row] = area_.right;
    return shares_ || area.empty();
}

void SmoothShapes::cover(int x, int y, float share) {
    const unsigned value = static_cast<unsigned>(clamped(share) * 255 + 0.5f);
    if (!value) return;
    const int row = y - area_.top;
    unsigned char& held = shares_[static_cast<size_t>(row) * area_.width() + (x - area_.left)];
    if (value > held) held = static_cast<unsigned char>(value);
    if (x < firsts_[row]) firsts_[row] = x;
    if (x >= ends_[row]) ends_[row] = x + 1;
}

bool SmoothShapes::columns(int y, float left, float right, int& first, int& last) const {
    if (!shares_ || y < area_.top || y >= area_.bottom) return false;
    first = larger(area_.left, floorOf(left));
    last = smaller(area_.right, floorOf(right) + 2);
    return first < last;
}

unsigned SmoothShapes::share(Point p) const {
    return shares_ && area_.contains(p) ? shares_[static_cast<size_t>(p.y - area_.top) * area_.width() + p.x - area_.left]
                                        : 0;
}

void SmoothShapes::addStroke(Point from, Point to, int width) {
    const float radius = (width < 1 ? 1 : width) / 2.0f, reach = radius + 1;
    const float ax = from.x, ay = from.y, ex = static_cast<float>(to.x - from.x), ey = static_cast<float>(to.y - from.y);
    const float lengthSquared = ex * ex + ey * ey, length = root(lengthSquared);
    const int top = floorOf((ay < to.y ? ay : to.y) - reach), bottom = floorOf((ay > to.y ? ay : to.y) + reach);
    for (int y = top; y <= bottom; ++y) {
        // The row meets the stroke within its ends' columns, and within the
        // band along its line when it is not level.
        float left = (ax < to.x ? ax : to.x) - reach, right = (ax > to.x ? ax : to.x) + reach;
        if (ey != 0) {
            const float along = ax + (y - ay) * ex / ey, spread = reach * length / (ey < 0 ? -ey : ey);
            if (along - spread > left) left = along - spread;
            if (along + spread < right) right = along + spread;
        }
        int first, last;
        if (!columns(y, left, right, first, last)) continue;
        for (int x = first; x < last; ++x) {
            const float px = x - ax, py = y - ay;
            float t = lengthSquared > 0 ? (px * ex + py * ey) / lengthSquared : 0;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            const float dx = px - t * ex, dy = py - t * ey;
            cover(x, y, radius + 0.5f - root(dx * dx + dy * dy));
        }
    }
}

void SmoothShapes::addRing(const Box& box, int width) {
    if (box.empty()) return;
    // The edge of the box is the ring's outer edge; pixels are measured at their centres.
    const float cx = (box.left + box.right) / 2.0f, cy = (box.top + box.bottom) / 2.0f;
    const float a = box.width() / 2.0f, b = box.height() / 2.0f;
    const float w = static_cast<float>(width < 1 ? 1 : width), ia = a - w, ib = b - w;
    const bool hollow = ia > 0.5f && ib > 0.5f;
    for (int y = box.top; y < box.bottom; ++y) {
        const float py = y + 0.5f - cy;
        // Outside the outer ellipse grown by a pixel, or inside the inner one
        // shrunk by a pixel, nothing is covered.
        const float outer = (a + 1) * root(1 - py * py / ((b + 1) * (b + 1)));
        const float inner = hollow && ib > 1 && py * py < (ib - 1) * (ib - 1)
                                ? (ia - 1) * root(1 - py * py / ((ib - 1) * (ib - 1)))
                                : -1;
        int first, last;
        if (!columns(y, cx - outer - 1, cx + outer, first, last)) continue;
        for (int x = first; x < last; ++x) {
            const float px = x + 0.5f - cx, reach = px < 0 ? -px : px;
            if (reach < inner) continue;
            float share = clamped(0.5f - ellipseDistance(px, py, a, b));
            if (hollow) share += clamped(0.5f + ellipseDistance(px, py, ia, ib)) - 1;
            cover(x, y, share);
        }
    }
}

void SmoothShapes::addTriangle(const POINT* corners) {
    float nx[3], ny[3], c[3];
    const long turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                      (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
    if (turn == 0) return;
    int top = corners[0].y, bottom = top, left = corners[0].x, right = left;
    for (int i = 0; i < 3; ++i) {
        // Each edge's normal, pointing inside, of unit length.
        const POINT& p = corners[i];
        const POINT& q = corners[(i + 1) % 3];
        const float ex = static_cast<float>(q.x - p.x), ey = static_cast<float>(q.y - p.y);
        const float length = root(ex * ex + ey * ey), sign = turn > 0 ? 1.0f : -1.0f;
        nx[i] = length > 0 ? -ey * sign / length : 0;
        ny[i] = length > 0 ? ex * sign / length : 0;
        c[i] = -(nx[i] * p.x + ny[i] * p.y);
        top = smaller(top, p.y), bottom = larger(bottom, p.y), left = smaller(left, p.x), right = larger(right, p.x);
    }
    for (int y = top - 1; y <= bottom + 1; ++y) {
        int first, last;
        if (!columns(y, static_cast<float>(left - 1), static_cast<float>(right), first, last)) continue;
        for (int x = first; x < last; ++x) {
            float inside = 1e9f;
            for (int i = 0; i < 3; ++i) {
                const float d = nx[i] * x + ny[i] * y + c[i];
                if (d < inside) inside = d;
            }
            cover(x, y, inside + 0.5f);
        }
    }
}

void SmoothShapes::blendInto(Picture& target, unsigned colour) const {
    if (!shares_) return;
    const Box todo = intersection(area_, Box{0, 0, target.width(), target.height()});
    GdiFlush();
    for (int y = todo.top; y < todo.bottom; ++y) {
        const int row = y - area_.top;
        const unsigned char* shares = shares_ + static_cast<size_t>(row) * area_.width() - area_.left;
        unsigned* pixels = target.row(y);
        const int end = smaller(ends_[row], todo.right);
        for (int x = larger(firsts_[row], todo.left); x < end; ++x) {
            const unsigned s = shares[x];
            if (s == 255) pixels[x] = colour;
            else if (s) pixels[x] = blended(pixels[x] & 0xFFFFFF, colour, s, 255);
        }
    }
}
