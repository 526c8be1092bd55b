#include "platform/files.h"

#include <windows.h>

#include "win32/handles.h"

bool fileExists(const char* path) {
    WIN32_FIND_DATAA found;
    return FindHandle(FindFirstFileA(path, &found)).valid();
}

bool writeFile(const char* path, const ByteBlock* blocks, size_t blockCount) {
    if (path == nullptr || path[0] == '\0') return false;
    SECURITY_ATTRIBUTES security = {};
    security.nLength = sizeof security;
    security.bInheritHandle = TRUE;
    // Share mode 0: nobody else reads, writes or deletes while we write.
    UniqueHandle file(CreateFileA(path, GENERIC_WRITE, 0, &security, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    if (writeAllBlocks(file.get(), blocks, blockCount) != ERROR_SUCCESS) return false;
    return file.close();
}

NewFileWrite writeNewFile(const char* path, const ByteBlock* blocks, size_t blockCount) {
    if (path == nullptr || path[0] == '\0') return NewFileWrite::NotCreated;
    // CREATE_NEW fails when anything of that name exists, so a file that this
    // call opens is one that it made; share mode 0 keeps others out meanwhile.
    UniqueHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file.valid()) return NewFileWrite::NotCreated;
    const bool written = writeAllBlocks(file.get(), blocks, blockCount) == ERROR_SUCCESS;
    return file.close() && written ? NewFileWrite::Written : NewFileWrite::PartWritten;
}

bool writeFile(const char* path, std::initializer_list<ByteBlock> blocks) {
    return writeFile(path, blocks.begin(), blocks.size());
}
