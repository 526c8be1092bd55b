#include "joining/long_rows.h"

#include <string.h>

bool LongRows::append(const unsigned* row) {
    const int inBlock = height_ % BLOCK_ROWS;
    if (!inBlock) {
        unsigned* block = allocatePixels(static_cast<size_t>(BLOCK_ROWS) * width_);
        if (!block) return false;
        if (!blocks_.push(block)) {
            freePixels(block);
            return false;
        }
    }
    memcpy(blocks_[blocks_.size() - 1] + inBlock * width_, row, width_ * sizeof(unsigned));
    ++height_;
    return true;
}

bool LongRows::moveInto(Picture& picture) {
    if (!height_ || !picture.create(width_, height_)) return false;
    for (int b = 0; b < blocks_.size(); ++b) {
        const int first = b * BLOCK_ROWS;
        const int rows = height_ - first < BLOCK_ROWS ? height_ - first : BLOCK_ROWS;
        memcpy(picture.row(first), blocks_[b], static_cast<size_t>(rows) * width_ * sizeof(unsigned));
        freePixels(blocks_[b]);
        blocks_[b] = nullptr;
    }
    blocks_.shrinkTo(0);
    height_ = 0;
    return true;
}

void LongRows::release() {
    for (int b = 0; b < blocks_.size(); ++b) freePixels(blocks_[b]);
    blocks_.shrinkTo(0);
}
