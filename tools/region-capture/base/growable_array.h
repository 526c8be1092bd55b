#pragma once
#include <windows.h>

#include "win32/handles.h"

// A list of plain values on the process heap that grows as far as memory
// allows: a push that finds no memory reports false and changes nothing.
template <typename T>
class GrowableArray {
public:
    GrowableArray() = default;
    GrowableArray(const GrowableArray&) = delete;
    GrowableArray& operator=(const GrowableArray&) = delete;

    int size() const { return size_; }
    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    const T* data() const { return items_; }

    bool push(const T& item) {
        if (size_ == capacity_ && !grow()) return false;
        items_[size_++] = item;
        return true;
    }
    // Keeps the first count items.
    void shrinkTo(int count) {
        if (count < size_) size_ = count;
    }

private:
    bool grow() {
        if (capacity_ > 0x3FFFFFFF) return false;
        const int capacity = capacity_ ? capacity_ * 2 : 16;
        const SIZE_T bytes = static_cast<SIZE_T>(capacity) * sizeof(T);
        if (bytes / sizeof(T) != static_cast<SIZE_T>(capacity)) return false;
        void* grown = items_ ? HeapReAlloc(GetProcessHeap(), 0, items_, bytes) : HeapAlloc(GetProcessHeap(), 0, bytes);
        if (!grown) return false;
        memory_.release();  // HeapReAlloc has moved or kept the old block
        memory_.reset(grown);
        items_ = static_cast<T*>(grown);
        capacity_ = capacity;
        return true;
    }

    HeapMemory memory_;
    T* items_ = nullptr;
    int size_ = 0;
    int capacity_ = 0;
};
