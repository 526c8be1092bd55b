#pragma once
#include "edit/annotations.h"

// Taking hold of a mark already drawn: which one is under the pointer, its
// handles, and the mark moved or reshaped by them.

// How far from a line or a handle the pointer still takes hold of it.
constexpr int MARK_REACH = 5;
// A handle's reach at 96 DPI: a square of 15 pixels, hit at the first try.
constexpr int HANDLE_REACH = 7;
constexpr int MAX_HANDLES = 4;

// The newest shown mark under p, or -1.
int markAt(const AnnotationList& list, Point p);
// Where its handles are: a rectangle's, an ellipse's and a mosaic's four
// corners, a line's and an arrow's two ends; other marks only move.
int markHandles(const Annotation& mark, Point* handles);
// The handle under p, or -1: within reach pixels of its centre either way.
int handleAt(const Annotation& mark, Point p, int reach = HANDLE_REACH);
// The mark as it was (original), with one handle dragged to p.
void reshaped(Annotation& mark, const Annotation& original, int handle, Point p);
