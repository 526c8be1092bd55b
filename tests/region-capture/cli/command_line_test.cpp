#include <gtest/gtest.h>

#include <string>

#include "box_printing.h"
#include "cli/command_line.h"
#include "output/image_format.h"
#include "output/output_name.h"

namespace {

TEST(RegionCaptureCommandLine, ArgumentsAreReadOrRefused) {
    const struct {
        const wchar_t* line;
        ArgumentError error;
        bool help;
        const wchar_t* out;
        bool hasRegion;
        Box region;
        int delay, quality;
    } cases[] = {
        {L"C:\\WINDOWS\\tool.exe", ArgumentError::None, false, nullptr, false, {}, 0, 90},
        {L"\"C:\\Program Files\\tool.exe\"", ArgumentError::None, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --help", ArgumentError::None, true, nullptr, false, {}, 0, 90},
        {L"tool.exe --out \"C:\\My Pictures\\a b.png\"", ArgumentError::None, false, L"C:\\My Pictures\\a b.png", false, {}, 0, 90},
        {L"tool.exe --out C:\\照片\\截图.png", ArgumentError::None, false, L"C:\\照片\\截图.png", false, {}, 0, 90},
        // Windows quoting: backslashes before a quote, "" inside quotes.
        {L"tool.exe --out \"C:\\dir\\\\\"", ArgumentError::None, false, L"C:\\dir\\", false, {}, 0, 90},
        {L"tool.exe --out a\\\"b.png", ArgumentError::None, false, L"a\"b.png", false, {}, 0, 90},
        {L"tool.exe --out \"say \"\"hi\"\".png\"", ArgumentError::None, false, L"say \"hi\".png", false, {}, 0, 90},
        {L"tool.exe --region -1280,-20,300,200", ArgumentError::None, false, nullptr, true, {-1280, -20, -980, 180}, 0, 90},
        {L"tool.exe --region 1,2,3,4 --out x.bmp", ArgumentError::None, false, L"x.bmp", true, {1, 2, 4, 6}, 0, 90},
        {L"tool.exe --delay 3 --quality 40", ArgumentError::None, false, nullptr, false, {}, 3, 40},
        {L"tool.exe --delay 0 --quality 100", ArgumentError::None, false, nullptr, false, {}, 0, 100},
        {L"tool.exe --region 1,2,3", ArgumentError::RegionNeedsBox, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --region 1,2,0,4", ArgumentError::RegionNeedsBox, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --region 1,2,3,4x", ArgumentError::RegionNeedsBox, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --region", ArgumentError::RegionNeedsBox, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --out", ArgumentError::OutNeedsPath, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --out \"\"", ArgumentError::OutNeedsPath, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --out a.png --out b.png", ArgumentError::Repeated, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --delay", ArgumentError::DelayNeedsSeconds, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --delay -1", ArgumentError::DelayNeedsSeconds, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --delay 3601", ArgumentError::DelayNeedsSeconds, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --delay 1.5", ArgumentError::DelayNeedsSeconds, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --quality 0", ArgumentError::QualityNeedsNumber, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --quality 101", ArgumentError::QualityNeedsNumber, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --quality high", ArgumentError::QualityNeedsNumber, false, nullptr, false, {}, 0, 90},
        {L"tool.exe --bogus", ArgumentError::UnknownArgument, false, nullptr, false, {}, 0, 90},
        {L"tool.exe shot.png", ArgumentError::UnknownArgument, false, nullptr, false, {}, 0, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.line)));
        const Options options = parseCommandLine(c.line);
        EXPECT_EQ(options.error, c.error);
        if (c.error != ArgumentError::None) {
            EXPECT_NE(options.errorWord, nullptr) << "the message names the argument";
            continue;
        }
        EXPECT_EQ(options.help, c.help);
        if (c.out) {
            ASSERT_NE(options.outPath, nullptr);
            EXPECT_EQ(std::wstring(options.outPath), c.out);
        } else {
            EXPECT_EQ(options.outPath, nullptr);
        }
        EXPECT_EQ(options.hasRegion, c.hasRegion);
        if (c.hasRegion) {
            EXPECT_EQ(options.region, c.region);
        }
        EXPECT_EQ(options.delaySeconds, c.delay);
        EXPECT_EQ(options.jpegQuality, c.quality);
    }
}

TEST(RegionCaptureCommandLine, APinProcessIsGivenOneSectionHandle) {
    const Options pin = parseCommandLine(L"tool.exe --pin 1234");
    ASSERT_TRUE(pin.valid());
    ASSERT_NE(pin.pinSection, nullptr);
    EXPECT_EQ(std::wstring(pin.pinSection), L"1234");
    EXPECT_EQ(parseCommandLine(L"tool.exe").pinSection, nullptr);
    EXPECT_EQ(parseCommandLine(L"tool.exe --pin").error, ArgumentError::UnknownArgument);
    EXPECT_EQ(parseCommandLine(L"tool.exe --pin 1 --pin 2").error, ArgumentError::UnknownArgument);
}

TEST(RegionCaptureCommandLine, TheHistoryOptionsAreReadOrRefused) {
    const struct {
        const wchar_t* line;
        ArgumentError error;
        bool last, noHistory, scroll;
    } cases[] = {
        {L"tool.exe --last --out a.png", ArgumentError::None, true, false, false},
        {L"tool.exe --out a.png --last", ArgumentError::None, true, false, false},
        {L"tool.exe --no-history", ArgumentError::None, false, true, false},
        {L"tool.exe --region 1,2,3,4 --out a.png --no-history --scroll", ArgumentError::None, false, true, true},
        {L"tool.exe", ArgumentError::None, false, false, false},
        // --last saves: without a file it is refused.
        {L"tool.exe --last", ArgumentError::OutNeedsPath, false, false, false},
        {L"tool.exe --last --out a.png --last", ArgumentError::Repeated, false, false, false},
        {L"tool.exe --no-history --no-history", ArgumentError::Repeated, false, false, false},
        {L"tool.exe --scroll --scroll", ArgumentError::Repeated, false, false, false},
        {L"tool.exe --history", ArgumentError::UnknownArgument, false, false, false},
        {L"tool.exe --last=1", ArgumentError::UnknownArgument, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.line)));
        const Options options = parseCommandLine(c.line);
        EXPECT_EQ(options.error, c.error);
        if (c.error != ArgumentError::None) {
            ASSERT_NE(options.errorWord, nullptr) << "the message names the argument";
            continue;
        }
        EXPECT_EQ(options.last, c.last);
        EXPECT_EQ(options.noHistory, c.noHistory);
        EXPECT_EQ(options.scroll, c.scroll);
    }
}

TEST(RegionCaptureFormats, TheExtensionChoosesTheFormat) {
    const struct {
        const wchar_t* path;
        ImageFormat format;
    } cases[] = {
        {L"a.png", ImageFormat::Png},       {L"C:\\x\\A.PNG", ImageFormat::Png},  {L"b.jpg", ImageFormat::Jpeg},
        {L"b.JPEG", ImageFormat::Jpeg},     {L"c.bmp", ImageFormat::Bmp},         {L"noext", ImageFormat::Unknown},
        {L"dir.png\\file", ImageFormat::Unknown}, {L"d.gif", ImageFormat::Unknown}, {L"e.txt", ImageFormat::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(formatForPath(c.path), c.format) << testing::PrintToString(std::wstring(c.path));
}

TEST(RegionCaptureFormats, DefaultNameHoldsDateAndTime) {
    wchar_t name[64];
    defaultFileName(name, L"截图", 2024, 1, 31, 9, 5, 7);
    EXPECT_EQ(std::wstring(name), L"截图_20240131_090507.png");
}

}  // namespace
