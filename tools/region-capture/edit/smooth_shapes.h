#pragma once
#include "base/geometry.h"
#include "base/growable_array.h"
#include "base/picture.h"

// Smooth (anti-aliased) shapes: each pixel gets the share of it that a shape
// covers, 0 to 255, from the distance of its centre to the shape's edge.
// Where parts of one mark meet (the segments of a stroke, an arrow's shaft
// and head) a pixel keeps the largest share any part gives it, so that it is
// blended once. The shapes are kept as figures and measured a row at a
// time, only in the columns each can reach: the work follows the outline,
// and memory is one row of the area, however big the mark.
class SmoothShapes {
public:
    // Starts afresh: shapes are gathered over area (canvas pixels). A shape
    // that finds no memory is left out.
    void start(const Box& area);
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

    enum class Kind : unsigned char { Stroke, Ring, Triangle };
    struct Shape {
        Kind kind;
        int top, bottom;  // the rows it may reach, both included
        int left, right;  // and the columns
        float f[9];       // the kind's figures
    };

private:
    void add(const Shape& shape);
    // The columns of row y that shape may reach, inside the area, in at
    // most two parts (a ring's row meets it left and right).
    bool columns(const Shape& shape, int y, int part, int& first, int& end) const;

    Box area_{0, 0, 0, 0};
    GrowableArray<Shape> shapes_;
};
