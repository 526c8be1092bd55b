#pragma once
#include <windows.h>

#include "win32/owned.h"

// Kernel handles: CreateFile and a few others return INVALID_HANDLE_VALUE,
// not null, when they fail, so that value holds nothing either.
struct KernelHandleTraits {
    static bool valid(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static bool free(HANDLE handle) { return CloseHandle(handle) != 0; }
};
using UniqueHandle = Owned<HANDLE, KernelHandleTraits>;

struct LibraryTraits : NullIsEmpty {
    static bool free(HMODULE module) { return FreeLibrary(module) != 0; }
};
using Library = Owned<HMODULE, LibraryTraits>;

struct GlobalTraits : NullIsEmpty {
    static bool free(HGLOBAL memory) { return GlobalFree(memory) == nullptr; }
};
using GlobalMemory = Owned<HGLOBAL, GlobalTraits>;

// A block from LocalAlloc, as FormatMessage's FORMAT_MESSAGE_ALLOCATE_BUFFER gives.
struct LocalTraits : NullIsEmpty {
    static bool free(HLOCAL memory) { return LocalFree(memory) == nullptr; }
};
using LocalMemory = Owned<HLOCAL, LocalTraits>;

// A view of a file mapping, unmapped once.
struct MappedViewTraits : NullIsEmpty {
    static bool free(void* view) { return UnmapViewOfFile(view) != 0; }
};
using MappedView = Owned<void*, MappedViewTraits>;

// A block of the process heap.
struct HeapMemoryTraits : NullIsEmpty {
    static bool free(void* memory) { return HeapFree(GetProcessHeap(), 0, memory) != 0; }
};
using HeapMemory = Owned<void*, HeapMemoryTraits>;

// A FindFirstFile search, closed with FindClose.
struct FindTraits {
    static bool valid(HANDLE search) { return KernelHandleTraits::valid(search); }
    static bool free(HANDLE search) { return FindClose(search) != 0; }
};
using FindHandle = Owned<HANDLE, FindTraits>;

// Global memory locked for a scope.
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
    ~LockedGlobal() {
        if (data_) GlobalUnlock(memory_);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    void* data() const { return data_; }

private:
    HGLOBAL memory_;
    void* data_;
};
