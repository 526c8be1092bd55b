#pragma once
#include "edit/annotations.h"

// What Shift does to a drag: boxes become squares (so ellipses become
// circles), lines and arrows turn to the nearest multiple of 45 degrees.

// The end of a square drag from anchor towards pointer, as long as the longer side.
Point squareEnd(Point anchor, Point pointer);
// The end of a line from anchor towards pointer at the nearest 45-degree direction.
Point angleSnappedEnd(Point anchor, Point pointer);
// The end the tool draws to with Shift held.
Point constrainedEnd(Tool tool, Point anchor, Point pointer);
