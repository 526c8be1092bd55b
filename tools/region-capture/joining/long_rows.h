#pragma once
#include <memory>

#include "base/growable_array.h"
#include "base/picture.h"
#include "base/pixel_memory.h"
#include "win32/heap_text.h"

// The rows of a long picture as it grows, in blocks of a fixed number of
// rows, so that growing never copies what is there and never asks for one
// huge block; moved into a picture at the end, block by block.
class LongRows {
public:
    explicit LongRows(int width) : width_(width) {}
    LongRows(const LongRows&) = delete;
    LongRows& operator=(const LongRows&) = delete;
    ~LongRows() { release(); }

    int width() const { return width_; }
    // Sets the width of the rows; only while there are none.
    void setWidth(int width) {
        if (!height_) width_ = width;
    }
    int height() const { return height_; }
    // Appends a row of width pixels; false when memory runs out.
    bool append(const unsigned* row);
    // Makes the picture of all rows and frees the blocks as they are copied;
    // false when the picture cannot be made (the rows are then kept).
    bool moveInto(Picture& picture);

private:
    static constexpr int BLOCK_ROWS = 256;
    void release();

    int width_;
    int height_ = 0;
    GrowableArray<unsigned*> blocks_;
};
