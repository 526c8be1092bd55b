// --scroll on the command line: with --out and --region it makes the
// capture a long one, unattended; given twice it is refused.
#include <gtest/gtest.h>

#include "cli/command_line.h"

namespace {

TEST(RegionCaptureScrollOption, IsReadAndRefusedWhenRepeated) {
    const struct {
        const wchar_t* line;
        ArgumentError error;
        bool scroll, unattended;
    } cases[] = {
        {L"tool.exe --scroll --region 1,2,300,400 --out long.png", ArgumentError::None, true, true},
        {L"tool.exe --out long.png --region 1,2,300,400 --scroll", ArgumentError::None, true, true},
        {L"tool.exe --region 1,2,300,400 --out long.png", ArgumentError::None, false, true},
        {L"tool.exe --scroll", ArgumentError::None, true, false},
        {L"tool.exe --scroll --scroll", ArgumentError::Repeated, true, false},
        {L"tool.exe --scrolling", ArgumentError::UnknownArgument, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.line)));
        const Options options = parseCommandLine(c.line);
        EXPECT_EQ(options.error, c.error);
        EXPECT_EQ(options.scroll, c.scroll);
        EXPECT_EQ(options.unattended(), c.unattended);
    }
}

}  // namespace
