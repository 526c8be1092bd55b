#pragma once
#include <cstddef>
#include <initializer_list>

#include "win32/whole_file.h"

// True when anything matches path: a file, a folder, or a wildcard's entries.
bool fileExists(const char* path);

// Creates path, or empties it, and writes the blocks in order, each with one
// WriteFile call. True when every block was written in full and the file
// closed without error; on a failed write the file is left as far as written.
bool writeFile(const char* path, const ByteBlock* blocks, size_t blockCount);
bool writeFile(const char* path, std::initializer_list<ByteBlock> blocks);

// How writeNewFile ended.
enum class NewFileWrite {
    NotCreated,   // something of that name exists, or nothing could be made: nothing touched
    PartWritten,  // made by this call, but a block or the close failed
    Written,
};

// Writes the blocks as writeFile does, but only into a file that it creates
// itself: anything already at path is left alone.
NewFileWrite writeNewFile(const char* path, const ByteBlock* blocks, size_t blockCount);
