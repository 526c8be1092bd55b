#pragma once
#include <windows.h>
#include <cstddef>
#include <cstdint>

// A run of bytes to write.
struct ByteBlock {
    const void* data;
    uint32_t size;
};

// Writes the blocks in order to an open file, each with one WriteFile call
// (empty blocks are skipped). Returns 0 when every block was written in full,
// otherwise the Win32 error of the first that was not; the file is left as
// far as written and stays open.
DWORD writeAllBlocks(HANDLE file, const ByteBlock* blocks, size_t count);
