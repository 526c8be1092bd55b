#pragma once
#include "base/geometry.h"
#include "base/picture.h"
#include "win32/handles.h"

// Smooth (anti-aliased) shapes: each pixel gets the share of it that a shape
// covers, 0 to 255, from the distance of its centre to the shape's edge.
// Where parts of one mark meet (the segments of a stroke, an arrow's shaft
// and head) a pixel keeps the largest share any part gives it, so that it is
// blended once. Work is bounded by the area: only rows and spans that a
// shape can reach are measured.
class SmoothShapes {
public:
    SmoothShapes() = default;
    SmoothShapes(const SmoothShapes&) = delete;
    SmoothShapes& operator=(const SmoothShapes&) = delete;

    // Shapes are gathered over area (canvas pixels); false when memory runs out.
    bool start(const Box& area);
    // A stroke width pixels wide with round ends, between the centres of two pixels.
    void addStroke(Point from, Point to, int width);
    // An ellipse's ring inside box, width thick; all of it when that fills it.
    void addRing(const Box& box, int width);
    // A filled triangle whose corners lie at the centres of pixels.
    void addTriangle(const POINT* corners);
    // The share of the pixel at p, 0 outside the area.
    unsigned share(Point p) const;
    // Blends colour (0x00RRGGBB) over target by each pixel's share.
    void blendInto(Picture& target, unsigned colour) const;

private:
    void cover(int x, int y, float share);
    // The columns of row y from left to right (before right) to measure.
    bool columns(int y, float left, float right, int& first, int& last) const;

    Box area_{0, 0, 0, 0};
    HeapMemory memory_;
    unsigned char* shares_ = nullptr;
    // Per row of the area, the columns from the first to past the last
    // share set, so that blending visits only those.
    int* firsts_ = nullptr;
    int* ends_ = nullptr;
};
