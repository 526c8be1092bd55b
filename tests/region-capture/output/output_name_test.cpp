#include <gtest/gtest.h>

#include <string>

#include "box_printing.h"
#include "output/output_name.h"
#include "base/wide_text.h"

namespace {

TEST(RegionCaptureOutputName, DevicesOddNamesAndUnknownExtensionsAreRefused) {
    const struct {
        const wchar_t* path;
        NameVerdict verdict;
    } cases[] = {
        {L"shot.png", NameVerdict::Fine},
        {L"C:\\pictures\\shot.JPG", NameVerdict::Fine},
        {L"\\\\?\\C:\\pictures\\shot.jpeg", NameVerdict::Fine},
        {L"\\\\server\\share\\截图 1.bmp", NameVerdict::Fine},
        {L"console.png", NameVerdict::Fine},
        {L"COM10.png", NameVerdict::Fine},
        {L"nullish.png", NameVerdict::Fine},
        {L"NUL", NameVerdict::Device},
        {L"nul.png", NameVerdict::Device},
        {L"CON", NameVerdict::Device},
        {L"C:\\x\\com1", NameVerdict::Device},
        {L"LPT1.png", NameVerdict::Device},
        {L"aux .png", NameVerdict::Device},
        {L"prn.tar.png", NameVerdict::Device},
        {L"CONOUT$", NameVerdict::Device},
        {L"COM\u00B9.png", NameVerdict::Device},
        {L"\\\\.\\COM1", NameVerdict::Device},
        {L"\\\\.\\C:\\shot.png", NameVerdict::Device},
        // Behind a drive or the long-path prefix, and \\.\ with any slashes.
        {L"C:NUL.png", NameVerdict::Device},
        {L"Z:con.bmp", NameVerdict::Device},
        {L"C:aux.jpg", NameVerdict::Device},
        {L"\\\\?\\NUL.png", NameVerdict::Device},
        {L"\\\\?\\C:NUL.png", NameVerdict::Device},
        {L"\\\\?\\C:\\x\\com1.png", NameVerdict::Device},
        {L"\\/.\\pipe\\x.png", NameVerdict::Device},
        {L"/\\./COM1", NameVerdict::Device},
        {L"//?/C:/x.png", NameVerdict::Device},
        // The long-path prefix before another place of the object namespace.
        {L"\\\\?\\GLOBALROOT\\Device\\Null\\x.png", NameVerdict::Device},
        {L"\\\\?\\globalroot\\Device\\Harddisk0\\x.png", NameVerdict::Device},
        {L"\\\\?\\GLOBALROOT/Device/Null/x.png", NameVerdict::Device},
        {L"\\\\?\\pipe\\x.png", NameVerdict::Device},
        {L"\\\\?\\Device\\Null\\x.png", NameVerdict::Device},
        {L"\\\\?\\UNCX\\x.png", NameVerdict::Device},
        {L"\\\\?\\unc\\server\\share\\shot.png", NameVerdict::Fine},
        {L"\\\\?\\Volume{0b5c1a2e-0000-0000-0000-100000000000}\\shot.png", NameVerdict::Fine},
        {L"\\\\?\\C:/pictures/shot.png", NameVerdict::Fine},
        {L"C:shot.png", NameVerdict::Fine},
        {L"\\\\?\\C:shot.png", NameVerdict::Fine},
        {L"\\\\?\\UNC\\server\\share\\shot.png", NameVerdict::Fine},
        {L"C:nullish.png", NameVerdict::Fine},
        {L"\\\\server\\share\\con\\shot.png", NameVerdict::Fine},
        {L"x.gif", NameVerdict::UnknownExtension},
        {L"x.txt", NameVerdict::UnknownExtension},
        {L"noextension", NameVerdict::UnknownExtension},
        {L"shot.png.", NameVerdict::UnknownExtension},
        {L"C:\\folder.png\\", NameVerdict::Invalid},
        {L"shot.png:hidden", NameVerdict::Invalid},
        {L"ab:c.png", NameVerdict::Invalid},
        {L"D:shot.png", NameVerdict::Fine},
        {L"what?.png", NameVerdict::Invalid},
        {L"*.png", NameVerdict::Invalid},
        {L"tab\there.png", NameVerdict::Invalid},
    };
    for (const auto& c : cases) EXPECT_EQ(checkOutputName(c.path), c.verdict) << printable(c.path);
}

TEST(RegionCaptureOutputName, FullPathsTakeTheExtendedLengthForm) {
    const struct {
        const wchar_t* full;
        const wchar_t* extended;
    } cases[] = {
        {L"C:\\pictures\\shot.png", L"\\\\?\\C:\\pictures\\shot.png"},
        {L"\\\\server\\share\\shot.png", L"\\\\?\\UNC\\server\\share\\shot.png"},
        {L"\\\\?\\D:\\already.png", L"\\\\?\\D:\\already.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(extendedLengthPath(c.full).text()), c.extended) << printable(c.full);
    // No length is cut: a path far beyond MAX_PATH comes back whole.
    std::wstring longPath = L"C:";
    while (longPath.size() < 1000) longPath += L"\\文件夹名称";
    longPath += L"\\shot.png";
    EXPECT_EQ(std::wstring(extendedLengthPath(longPath.c_str()).text()), L"\\\\?\\" + longPath);
}

}  // namespace
