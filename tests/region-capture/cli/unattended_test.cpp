// The tool run from scripts: --out with --region saves without showing
// anything and ends by itself; problems go to standard error with their
// exit code.
#include <cstdlib>

#include "capture_fixture.h"
#include "solid_window.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

using RegionCaptureUnattended = RegionCaptureFixture;

const RECT BOX = {260, 210, 340, 270};
const wchar_t REGION[] = L"--region 260,210,80,60";

enum class Reader { Gdiplus, OwnBmp };

TEST_F(RegionCaptureUnattended, WritesExactPixelsAndEndsWithoutShowingAWindow) {
    const struct {
        const wchar_t* name;
        Reader reader;
    } cases[] = {
        {L"unattended.png", Reader::Gdiplus},
        {L"unattended.bmp", Reader::OwnBmp},
        // Any name: Chinese, and letters no ANSI code page of the test's has.
        {L"截图 Ж ㅎ 😀.bmp", Reader::OwnBmp},
    };
    for (const auto& c : cases) {
        const std::wstring path = temporaryFolder() + c.name;
        SCOPED_TRACE(utf8(path));
        removeFile(path);
        const ToolRun run = runTool(L"--out " + quoted(path) + L" " + REGION);
        ASSERT_EQ(run.exitCode, 0u) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
        EXPECT_EQ(run.error, "");
        const Image image = c.reader == Reader::OwnBmp ? imageFromBmpBytes(readFileBytes(path))
                                                           : imageFromFile(utf8(path));
        EXPECT_TRUE(holdsPattern(image, pattern_, BOX));
        EXPECT_EQ(clipboardText(), CLIPBOARD_BEFORE) << "--out must not copy";
        removeFile(path);
    }
}

// How far a lossy picture strays from the pattern: mean and worst channel error.
struct Stray {
    double mean;
    int worst;
};

Stray strayFromPattern(const Image& image, const PatternWindow& pattern, RECT box) {
    long total = 0;
    int worst = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t got = image.at(x, y), wanted = pattern.colourAt(box.left + x, box.top + y);
            for (int shift = 0; shift <= 16; shift += 8) {
                const int error = std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((wanted >> shift) & 0xFF));
                total += error;
                worst = error > worst ? error : worst;
            }
        }
    return Stray{total / (3.0 * image.width * image.height), worst};
}

TEST_F(RegionCaptureUnattended, WritesJpegOfTheRightSizeAndColours) {
    // (Wine's encoders take no quality, so what --quality does cannot be seen in the file here.)
    const std::wstring path = temporaryFolder() + L"unattended.jpg";
    for (const wchar_t* quality : {L"", L"--quality 60 "}) {
        SCOPED_TRACE(utf8(quality));
        removeFile(path);
        const ToolRun run = runTool(quality + (L"--out " + quoted(path)) + L" " + REGION);
        ASSERT_EQ(run.exitCode, 0u) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
        const std::string bytes = readFileBytes(path);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8) << "not a JPEG file";
        const Image image = imageFromFile(utf8(path));
        ASSERT_EQ(image.width, 80);
        ASSERT_EQ(image.height, 60);
        // The pattern is a smooth ramp here, so a lossy encoder stays close.
        const Stray stray = strayFromPattern(image, pattern_, BOX);
        EXPECT_LT(stray.mean, 4.0);
        EXPECT_LT(stray.worst, 48);
    }
    removeFile(path);
}

TEST_F(RegionCaptureUnattended, RefusesWhatItCannotDoWithItsCodeAndReason) {
    const std::wstring folder = temporaryFolder() + L"refusals";
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const std::wstring& name : namesIn(folder)) removeFile(folder + L"\\" + name);
    const std::wstring in = folder + L"\\";
    const struct {
        std::wstring arguments;
        DWORD code;
        std::wstring mentioned;  // in the message on standard error
    } cases[] = {
        {L"--out " + quoted(in + L"x.gif") + L" " + REGION, 4, in + L"x.gif"},
        {L"--out " + quoted(in + L"x.txt") + L" " + REGION, 4, in + L"x.txt"},
        {L"--out " + quoted(in + L"noextension") + L" " + REGION, 4, in + L"noextension"},
        {L"--out " + quoted(in + L"NUL") + L" " + REGION, 4, in + L"NUL"},
        {L"--out COM1 " + std::wstring(REGION), 4, L"COM1"},
        {L"--out " + quoted(in + L"lpt1.png") + L" " + REGION, 4, in + L"lpt1.png"},
        {L"--out \\\\.\\COM1 " + std::wstring(REGION), 4, L"\\\\.\\COM1"},
        {L"--out " + quoted(in + L"x.png") + L" --region 1,2,3", 2, L"--region"},
        {L"--out " + quoted(in + L"x.png") + L" " + REGION + L" --bogus", 2, L"--bogus"},
        {L"--out " + quoted(in + L"x.png") + L" " + REGION + L" --delay soon", 2, L"--delay"},
        {L"--out " + quoted(in + L"x.png") + L" " + REGION + L" --quality 0", 2, L"--quality"},
        // Wholly off the screen, and partly: refused, never clipped.
        {L"--out " + quoted(in + L"x.png") + L" --region 2000,2000,10,10", 3, L"2000,2000,10,10"},
        {L"--out " + quoted(in + L"x.png") + L" --region -5,100,50,50", 3, L"-5,100,50,50"},
        {L"--out " + quoted(in + L"x.png") + L" --region 1000,700,100,100", 3, L"1000,700,100,100"},
        {L"--out " + quoted(in + L"no-such-folder\\x.png") + L" " + REGION, 5, in + L"no-such-folder\\x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.arguments));
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.code) << run.error;
        EXPECT_EQ(run.windowsShown, 0) << "no window, and no message box waiting for a click";
        EXPECT_NE(run.error.find(utf8(c.mentioned)), std::string::npos) << run.error;
        EXPECT_TRUE(namesIn(folder).empty()) << "nothing may be written";
    }
    RemoveDirectoryW(folder.c_str());
}

TEST_F(RegionCaptureUnattended, ALongPathIsSavedWhole) {
    // Three folders of 90 characters each and a long name: far beyond MAX_PATH.
    const std::wstring part(90, L'd');
    std::wstring path = L"\\\\?\\" + temporaryFolder() + L"长路径";
    std::vector<std::wstring> folders{path};
    CreateDirectoryW(path.c_str(), nullptr);
    for (int i = 0; i < 3; ++i) {
        path += L"\\" + part + std::to_wstring(i);
        CreateDirectoryW(path.c_str(), nullptr);
        folders.push_back(path);
    }
    const std::wstring file = path + L"\\" + std::wstring(60, L'f') + L".bmp";
    const std::wstring given = file.substr(4);  // as a user types it, without \\?\ .
    ASSERT_GT(given.size(), 300u);
    removeFile(file);
    const ToolRun run = runTool(L"--out " + quoted(given) + L" " + REGION);
    ASSERT_EQ(run.exitCode, 0u) << run.error;
    EXPECT_TRUE(holdsPattern(imageFromBmpBytes(readFileBytes(file)), pattern_, BOX));
    removeFile(file);
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) RemoveDirectoryW(folder->c_str());
}

TEST_F(RegionCaptureUnattended, DelayWaitsBeforeTheScreenIsTaken) {
    const std::wstring path = temporaryFolder() + L"delayed.bmp";
    removeFile(path);
    constexpr DWORD DELAY_MS = 3000;
    std::unique_ptr<SolidWindow> cover;
    DWORD coveredAfter = 0;
    const DWORD start = GetTickCount();
    RunSettings settings;
    // While the tool waits, the screen changes under the region.
    settings.afterStart = [&] {
        cover = std::make_unique<SolidWindow>(RECT{240, 190, 360, 290}, 0xC01030);
        ASSERT_TRUE(cover->waitUntilShown());
        coveredAfter = GetTickCount() - start;
    };
    const ToolRun run = runTool(L"--delay 3 --out " + quoted(path) + L" " + REGION, settings);
    ASSERT_EQ(run.exitCode, 0u) << run.error;
    ASSERT_LT(coveredAfter, DELAY_MS) << "the machine was too slow to change the screen within the delay";
    EXPECT_GE(run.milliseconds, DELAY_MS);
    const Image image = imageFromBmpBytes(readFileBytes(path));
    ASSERT_EQ(image.width, 80);
    ASSERT_EQ(image.height, 60);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ASSERT_EQ(image.at(x, y), 0xC01030u) << x << "," << y;
    removeFile(path);
}

TEST_F(RegionCaptureUnattended, HelpListsOptionsAndCodesOnStandardOutput) {
    const ToolRun run = runTool(L"--help");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.windowsShown, 0);
    for (const char* word : {"--out", "--region", "--delay", "--quality", "  5  ", "  7  "})
        EXPECT_NE(run.output.find(word), std::string::npos) << word << " in\n" << run.output;
}

}  // namespace
