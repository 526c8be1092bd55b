// A device name hides as well behind a drive or the long-path prefix, and
// \\.\ with any mix of slashes names a device.
#include <gtest/gtest.h>

#include <string>

#include "output/output_name.h"

namespace {

TEST(RegionCaptureOutputName, DevicesBehindADriveOrPrefixAreRefused) {
    const struct {
        const wchar_t* path;
        NameVerdict verdict;
    } cases[] = {
        {L"C:NUL.png", NameVerdict::Device},
        {L"Z:con.bmp", NameVerdict::Device},
        {L"C:aux.jpg", NameVerdict::Device},
        {L"\\\\?\\NUL.png", NameVerdict::Device},
        {L"\\\\?\\C:NUL.png", NameVerdict::Device},
        {L"\\\\?\\C:\\x\\com1.png", NameVerdict::Device},
        {L"\\/.\\pipe\\x.png", NameVerdict::Device},
        {L"/\\./COM1", NameVerdict::Device},
        {L"//?/C:/x.png", NameVerdict::Device},
        // The same places with a file's name stay fine.
        {L"C:shot.png", NameVerdict::Fine},
        {L"\\\\?\\C:shot.png", NameVerdict::Fine},
        {L"\\\\?\\UNC\\server\\share\\shot.png", NameVerdict::Fine},
        {L"C:nullish.png", NameVerdict::Fine},
        {L"\\\\server\\share\\con\\shot.png", NameVerdict::Fine},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkOutputName(c.path), c.verdict) << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
