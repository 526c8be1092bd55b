#pragma once
#include <windows.h>

// The one owning class for Win32 handles: it releases its handle once with
// Traits::free, moves but never copies. Traits::valid says which values hold
// something; the empty value is always null.
template <typename Handle, typename Traits>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { close(); }

    Handle get() const { return handle_; }
    bool valid() const { return Traits::valid(handle_); }
    explicit operator bool() const { return valid(); }
    Handle release() {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    // Releases the handle now and reports whether the release succeeded;
    // nothing to release counts as success.
    bool close() {
        if (!valid()) return true;
        return Traits::free(release());
    }
    void reset() { close(); }
    // Frees what it holds and takes the handle; given the handle it holds,
    // it keeps it (freeing it first would leave the owner holding a dead one).
    void reset(Handle handle) {
        if (handle == handle_) return;
        close();
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

// Most handle kinds are empty only when null.
struct NullIsEmpty {
    template <typename Handle>
    static bool valid(Handle handle) {
        return handle != nullptr;
    }
};
