#include <gtest/gtest.h>

#include <string>

#include "capture/tool_deployment.h"
#include "platform/files.h"
#include "support/files.h"
#include "support/handles.h"

namespace {

class FileOperations : public ::testing::Test {
protected:
    void SetUp() override {
        folder = binFolder() + "\\files-test";
        removeTree(folder);
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override { removeTree(folder); }
    std::string in(const char* name) const { return folder + "\\" + name; }
    std::string folder;
};

}  // namespace

TEST_F(FileOperations, FileExistsForFilesFoldersAndMatchingWildcards) {
    ASSERT_TRUE(writeWholeFile(in("shot.png"), "x"));
    CreateDirectoryA(in("sub").c_str(), nullptr);
    struct Row {
        std::string path;
        bool exists;
    };
    const Row rows[] = {
        {in("shot.png"), true},  {in("sub"), true},          {in("*.png"), true}, {in("s?ot.*"), true},
        {in("*.jpg"), false},    {in("missing.txt"), false}, {in("nowhere\\x"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(fileExists(row.path.c_str()), row.exists);
    }
}

TEST_F(FileOperations, WriteFileWritesExactlyTheBlocks) {
    const std::string path = in("out.bin");
    struct Row {
        const char* name;
        std::string before;  // existing content, or empty for none
        std::vector<std::string> blocks;
        std::string after;
    };
    const Row rows[] = {
        {"no blocks: an empty file", "", {}, ""},
        {"zero-length blocks are skipped", "", {"", "ab", "", "c"}, "abc"},
        {"a longer existing file is replaced whole", "0123456789", {"xy"}, "xy"},
        {"no blocks empty an existing file", "0123456789", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeleteFileA(path.c_str());
        if (!row.before.empty()) {
            ASSERT_TRUE(writeWholeFile(path, row.before));
        }
        std::vector<ByteBlock> blocks;
        for (const std::string& block : row.blocks)
            blocks.push_back({block.data(), static_cast<uint32_t>(block.size())});
        EXPECT_TRUE(writeFile(path.c_str(), blocks.data(), blocks.size()));
        EXPECT_TRUE(fileExists(path.c_str()));
        EXPECT_EQ(readWholeFile(path), row.after);
    }
}

TEST_F(FileOperations, WriteFileRefusesWhatItCannotCreate) {
    const char block[] = "data";
    EXPECT_FALSE(writeFile("", {{block, 4}}));
    EXPECT_FALSE(writeFile(nullptr, {{block, 4}}));
    EXPECT_FALSE(writeFile(in("missing\\out.bin").c_str(), {{block, 4}}));
    EXPECT_FALSE(fileExists(in("missing").c_str()));  // no folder is made

    // A file that another handle holds open without sharing stays as it was.
    const std::string held = in("held.bin");
    ASSERT_TRUE(writeWholeFile(held, "original"));
    {
        UniqueHandle other(CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(other.valid());
        EXPECT_FALSE(writeFile(held.c_str(), {{block, 4}}));
    }
    EXPECT_EQ(readWholeFile(held), "original");
}

TEST_F(FileOperations, WriteNewFileWritesOnlyAFileItCreates) {
    const std::string path = in("new.bin");
    const char block[] = "data";
    struct Row {
        const char* name;
        const char* before;  // existing content, or null for none
        bool folder;
        NewFileWrite result;
        std::string after;
    };
    const Row rows[] = {
        {"nothing there: written", nullptr, false, NewFileWrite::Written, "data"},
        {"a file there stays", "another program", false, NewFileWrite::NotCreated, "another program"},
        {"an empty file there stays", "", false, NewFileWrite::NotCreated, ""},
        {"a folder there stays", nullptr, true, NewFileWrite::NotCreated, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        removeTree(path);
        if (row.before) {
            ASSERT_TRUE(writeWholeFile(path, row.before));
        }
        if (row.folder) {
            ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
        }
        const ByteBlock blocks[] = {{block, 4}};
        EXPECT_EQ(writeNewFile(path.c_str(), blocks, 1), row.result);
        EXPECT_EQ(readWholeFile(path), row.after);
        EXPECT_EQ((GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0, row.folder);
    }
    EXPECT_EQ(writeNewFile("", nullptr, 0), NewFileWrite::NotCreated);
    EXPECT_EQ(writeNewFile(in("missing\\new.bin").c_str(), nullptr, 0), NewFileWrite::NotCreated);
}

namespace {

// Stands in for a disk that fills up part-way: half the image is written.
NewFileWrite failingHalfway(const char* path, const ByteBlock* blocks, size_t) {
    const ByteBlock half = {blocks[0].data, blocks[0].size / 2};
    return writeNewFile(path, &half, 1) == NewFileWrite::Written ? NewFileWrite::PartWritten
                                                                : NewFileWrite::NotCreated;
}

}  // namespace

TEST_F(FileOperations, AFailedDeploymentLeavesNoPartialFile) {
    const std::string path = in("tool.exe");
    const std::string image(4096, 'T');
    deployToolFile(path.c_str(), {image.data(), static_cast<uint32_t>(image.size())}, failingHalfway);
    EXPECT_FALSE(fileExists(path.c_str()));
    // The next start tries again.
    deployToolFile(path.c_str(), {image.data(), static_cast<uint32_t>(image.size())});
    EXPECT_EQ(readWholeFile(path), image);
}
