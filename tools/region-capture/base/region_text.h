#pragma once
#include "base/geometry.h"
#include "base/wide_text.h"

// A region as the command line and the history's file names write it:
// "X,Y,W,H" in screen pixels, the width and height above 0.

// Reads a whole number (a sign allowed, at most 1,000,000 in size) and
// moves text past it; false when there is none.
bool readNumber(const wchar_t*& text, int& value);
// Reads "X,Y,W,H" and moves text past it; what follows is the caller's.
bool readRegion(const wchar_t*& text, Box& region);
WideText regionText(const Box& region);
