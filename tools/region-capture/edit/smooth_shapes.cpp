#include "edit/smooth_shapes.h"

#include "edit/pixel_effects.h"
#include "win32/handles.h"

namespace {

using Shape = SmoothShapes::Shape;
using Kind = SmoothShapes::Kind;

float clamped(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
int floorOf(float value) { return value >= 0 ? static_cast<int>(value) : -static_cast<int>(-value) - 1; }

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

// How far p lies outside the ellipse of half-axes a, b about the origin
// (negative inside): exact for circles and on the axes, close elsewhere.
float ellipseDistance(float x, float y, float a, float b) {
    const float nx = x / a, ny = y / b, k0 = root(nx * nx + ny * ny);
    const float k1 = root(nx * nx / (a * a) + ny * ny / (b * b));
    return k1 > 1e-6f ? k0 * (k0 - 1) / k1 : -a;
}

float smallerOf(float a, float b) { return a < b ? a : b; }
float largerOf(float a, float b) { return a > b ? a : b; }

// Stroke figures: start x, y; run x, y; run's length squared and length; radius.
enum { AX, AY, EX, EY, LENGTH_SQUARED, LENGTH, RADIUS };
// Ring figures: centre x (RX), y (RY); outer half-axes; inner half-axes (0 when filled).
enum { RX, RY, A, B, IA, IB };

// The share of the shape at the centre of pixel x, y.
unsigned shareOf(const Shape& s, int x, int y) {
    const float* f = s.f;
    float share = 0;
    switch (s.kind) {
    case Kind::Stroke: {
        const float px = x - f[AX], py = y - f[AY];
        float t = f[LENGTH_SQUARED] > 0 ? (px * f[EX] + py * f[EY]) / f[LENGTH_SQUARED] : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const float dx = px - t * f[EX], dy = py - t * f[EY];
        share = f[RADIUS] + 0.5f - root(dx * dx + dy * dy);
        break;
    }
    case Kind::Ring: {
        const float px = x + 0.5f - f[RX], py = y + 0.5f - f[RY];
        share = clamped(0.5f - ellipseDistance(px, py, f[A], f[B]));
        if (f[IA] > 0) share += clamped(0.5f + ellipseDistance(px, py, f[IA], f[IB])) - 1;
        break;
    }
    case Kind::Triangle: {
        // Three edges, each as a unit normal pointing inside and an offset.
        float inside = 1e9f;
        for (int i = 0; i < 9; i += 3) inside = smallerOf(inside, f[i] * x + f[i + 1] * y + f[i + 2]);
        share = inside + 0.5f;
        break;
    }
    }
    return static_cast<unsigned>(clamped(share) * 255 + 0.5f);
}

// The columns of row y that the shape may reach.
void reach(const Shape& s, int y, float& left, float& right) {
    const float* f = s.f;
    left = static_cast<float>(s.left), right = static_cast<float>(s.right);
    switch (s.kind) {
    case Kind::Stroke: {
        // Within the ends' columns, and within the band along its line when it is not level.
        const float r = f[RADIUS] + 1;
        left = smallerOf(f[AX], f[AX] + f[EX]) - r, right = largerOf(f[AX], f[AX] + f[EX]) + r;
        if (f[EY] != 0) {
            const float along = f[AX] + (y - f[AY]) * f[EX] / f[EY], spread = r * f[LENGTH] / (f[EY] < 0 ? -f[EY] : f[EY]);
            left = largerOf(left, along - spread), right = smallerOf(right, along + spread);
        }
        break;
    }
    case Kind::Ring: {
        // Outside the outer ellipse grown by a pixel nothing is covered, nor
        // inside the inner one shrunk by a pixel, whose columns are skipped.
        const float py = y + 0.5f - f[RY], b = f[B] + 1;
        const float outer = (f[A] + 1) * root(1 - py * py / (b * b));
        left = f[RX] - outer - 1, right = f[RX] + outer;
        break;
    }
    case Kind::Triangle: break;
    }
    left = largerOf(left, static_cast<float>(s.left)), right = smallerOf(right, static_cast<float>(s.right));
}

// Inside a hollow ring's inner ellipse shrunk by a pixel: the half-width of that gap on row y, or -1.
float innerGap(const Shape& s, int y) {
    const float* f = s.f;
    const float ib = f[IB] - 1, py = y + 0.5f - f[RY];
    if (s.kind != Kind::Ring || f[IA] <= 1 || ib <= 0 || py * py >= ib * ib) return -1;
    return (f[IA] - 1) * root(1 - py * py / (ib * ib));
}

}  // namespace

void SmoothShapes::start(const Box& area) {
    area_ = area.empty() ? Box{0, 0, 0, 0} : area;
    shapes_.shrinkTo(0);
}

void SmoothShapes::add(const Shape& shape) {
    if (shape.bottom >= area_.top && shape.top < area_.bottom && shape.right >= area_.left && shape.left < area_.right)
        shapes_.push(shape);
}

bool SmoothShapes::columns(const Shape& shape, int y, int part, int& first, int& end) const {
    if (y < shape.top || y > shape.bottom) return false;
    float left, right;
    reach(shape, y, left, right);
    first = larger(area_.left, floorOf(left));
    end = smaller(area_.right, floorOf(right) + 2);
    const float gap = innerGap(shape, y);
    if (gap < 0 && part > 0) return false;
    // The gap inside a ring holds no share: its columns are left out.
    if (gap >= 0 && part == 0) end = smaller(end, floorOf(shape.f[RX] - gap) + 1);
    if (gap >= 0 && part > 0) first = larger(first, floorOf(shape.f[RX] + gap));
    return first < end;
}

void SmoothShapes::addStroke(Point from, Point to, int width) {
    Shape s = {Kind::Stroke, 0, 0, 0, 0, {}};
    float* f = s.f;
    f[AX] = static_cast<float>(from.x), f[AY] = static_cast<float>(from.y);
    f[EX] = static_cast<float>(to.x - from.x), f[EY] = static_cast<float>(to.y - from.y);
    f[LENGTH_SQUARED] = f[EX] * f[EX] + f[EY] * f[EY];
    f[LENGTH] = root(f[LENGTH_SQUARED]);
    f[RADIUS] = (width < 1 ? 1 : width) / 2.0f;
    const int r = static_cast<int>(f[RADIUS]) + 2;
    s.top = smaller(from.y, to.y) - r, s.bottom = larger(from.y, to.y) + r;
    s.left = smaller(from.x, to.x) - r, s.right = larger(from.x, to.x) + r;
    add(s);
}

void SmoothShapes::addRing(const Box& box, int width) {
    if (box.empty()) return;
    // The edge of the box is the ring's outer edge; pixels are measured at their centres.
    Shape s = {Kind::Ring, box.top, box.bottom - 1, box.left, box.right, {}};
    float* f = s.f;
    f[RX] = (box.left + box.right) / 2.0f, f[RY] = (box.top + box.bottom) / 2.0f;
    f[A] = box.width() / 2.0f, f[B] = box.height() / 2.0f;
    const float w = static_cast<float>(width < 1 ? 1 : width);
    if (f[A] - w > 0.5f && f[B] - w > 0.5f) f[IA] = f[A] - w, f[IB] = f[B] - w;
    add(s);
}

void SmoothShapes::addTriangle(const POINT* corners) {
    const long turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                      (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
    if (turn == 0) return;
    Shape s = {Kind::Triangle, corners[0].y, corners[0].y, corners[0].x, corners[0].x, {}};
    for (int i = 0; i < 3; ++i) {
        const POINT& p = corners[i];
        const POINT& q = corners[(i + 1) % 3];
        const float ex = static_cast<float>(q.x - p.x), ey = static_cast<float>(q.y - p.y);
        const float length = root(ex * ex + ey * ey), sign = turn > 0 ? 1.0f : -1.0f;
        float* edge = s.f + 3 * i;
        edge[0] = length > 0 ? -ey * sign / length : 0;
        edge[1] = length > 0 ? ex * sign / length : 0;
        edge[2] = -(edge[0] * p.x + edge[1] * p.y);
        s.top = smaller(s.top, p.y - 1), s.bottom = larger(s.bottom, p.y + 1);
        s.left = smaller(s.left, p.x - 1), s.right = larger(s.right, p.x + 1);
    }
    add(s);
}

unsigned SmoothShapes::share(Point p) const {
    unsigned best = 0;
    int first, end;
    for (int i = 0; i < shapes_.size(); ++i)
        for (int part = 0; part < 2; ++part)
            if (columns(shapes_[i], p.y, part, first, end) && p.x >= first && p.x < end) {
                const unsigned s = shareOf(shapes_[i], p.x, p.y);
                if (s > best) best = s;
            }
    return best;
}

void SmoothShapes::blendInto(Picture& target, unsigned colour) const {
    const Box todo = intersection(area_, Box{0, 0, target.width(), target.height()});
    if (todo.empty() || !shapes_.size()) return;
    // One row's shares at a time, all zero between the rows: each pixel
    // takes its largest share, is blended once and is cleared again.
    HeapMemory memory(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, area_.width()));
    auto* row = static_cast<unsigned char*>(memory.get());
    if (!row) return;
    row -= area_.left;
    GdiFlush();
    for (int y = todo.top; y < todo.bottom; ++y) {
        int first, end;
        for (int i = 0; i < shapes_.size(); ++i)
            for (int part = 0; part < 2 && y >= shapes_[i].top && y <= shapes_[i].bottom; ++part)
                if (columns(shapes_[i], y, part, first, end))
                    for (int x = larger(first, todo.left); x < smaller(end, todo.right); ++x) {
                        const unsigned s = shareOf(shapes_[i], x, y);
                        if (s > row[x]) row[x] = static_cast<unsigned char>(s);
                    }
        unsigned* pixels = target.row(y);
        for (int i = 0; i < shapes_.size(); ++i)
            for (int part = 0; part < 2 && y >= shapes_[i].top && y <= shapes_[i].bottom; ++part)
                if (columns(shapes_[i], y, part, first, end))
                    for (int x = larger(first, todo.left); x < smaller(end, todo.right); ++x) {
                        const unsigned s = row[x];
                        if (s == 255) pixels[x] = colour;
                        else if (s) pixels[x] = blended(pixels[x] & 0xFFFFFF, colour, s, 255);
                        row[x] = 0;
                    }
    }
}
