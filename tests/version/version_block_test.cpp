#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "support/files.h"

// The version blocks read back as File Properties reads them: through the
// ANSI functions under the Chinese code page (936), where the test runs.

namespace {

class VersionBlock {
public:
    explicit VersionBlock(const std::string& path) {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
        if (!size) return;
        bytes_.resize(size);
        if (!GetFileVersionInfoA(path.c_str(), 0, size, &bytes_[0])) bytes_.clear();
    }

    bool present() const { return !bytes_.empty(); }

    // A string value from the block of the first language that the block lists.
    std::string text(const char* name) const {
        void* translation = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(bytes_.data(), "\\VarFileInfo\\Translation", &translation, &length) || length < 4)
            return "(no translation)";
        const WORD* language = static_cast<const WORD*>(translation);
        char query[128];
        wsprintfA(query, "\\StringFileInfo\\%04x%04x\\%s", language[0], language[1], name);
        void* value = nullptr;
        if (!VerQueryValueA(bytes_.data(), query, &value, &length)) return "(no value)";
        return static_cast<const char*>(value);
    }

    VS_FIXEDFILEINFO fixed() const {
        void* info = nullptr;
        UINT length = 0;
        VS_FIXEDFILEINFO result = {};
        if (VerQueryValueA(bytes_.data(), "\\", &info, &length) && length >= sizeof result)
            result = *static_cast<const VS_FIXEDFILEINFO*>(info);
        return result;
    }

private:
    std::string bytes_;
};

}  // namespace

TEST(VersionBlock, ChineseTextsReadBackWholeInTheChineseCodePage) {
    ASSERT_EQ(GetACP(), 936u) << "the test runs under the Chinese locale";
    const struct {
        const char* program;
        const char* name;
        const char* expected;
    } cases[] = {
        {"zelvik.exe", "FileDescription", "Zelvik专业截图"},
        {"zelvik.exe", "ProductName", "Zelvik专业截图"},
        {"region-capture.exe", "FileDescription", "Zelvik区域截图"},
        {"region-capture.exe", "ProductName", "Zelvik专业截图"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.name);
        const VersionBlock block(binPath(c.program));
        ASSERT_TRUE(block.present());
        EXPECT_EQ(block.text(c.name), c.expected);
    }
}

TEST(VersionBlock, BothProgramsCarryTheProjectVersion) {
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(PROJECT_VERSION, "%u.%u.%u", &major, &minor, &patch), 3);
    for (const char* program : {"zelvik.exe", "region-capture.exe"}) {
        SCOPED_TRACE(program);
        const VersionBlock block(binPath(program));
        ASSERT_TRUE(block.present());
        EXPECT_EQ(block.text("FileVersion"), std::string(PROJECT_VERSION) + ".0");
        EXPECT_EQ(block.text("ProductVersion"), PROJECT_VERSION);
        const VS_FIXEDFILEINFO fixed = block.fixed();
        EXPECT_EQ(fixed.dwFileVersionMS, MAKELONG(minor, major));
        EXPECT_EQ(fixed.dwFileVersionLS, MAKELONG(0, patch));
        EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
        EXPECT_EQ(fixed.dwProductVersionLS, fixed.dwFileVersionLS);
    }
}
