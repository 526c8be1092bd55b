#include <gtest/gtest.h>

#include "pin/pin_handover.h"

namespace {

TEST(RegionCapturePinHandover, TheBoxArrivesWithExactPixelsAndItsPlace) {
    Picture picture;
    ASSERT_TRUE(picture.create(64, 48));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) picture.row(y)[x] = static_cast<unsigned>(x * 0x010203 + y * 0x030201) & 0xFFFFFF;
    const UniqueHandle section = makePinSection(picture, Box{10, 5, 40, 25}, Point{-300, 120});
    ASSERT_TRUE(section.valid());

    Picture received;
    Point place{0, 0};
    ASSERT_TRUE(readPinSection(section.get(), received, place));
    EXPECT_EQ(place.x, -300);
    EXPECT_EQ(place.y, 120);
    ASSERT_EQ(received.width(), 30);
    ASSERT_EQ(received.height(), 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(received.row(y)[x], picture.row(y + 5)[x + 10]) << x << "," << y;
}

TEST(RegionCapturePinHandover, ASectionThatIsNotAPinIsRefused) {
    // Too small for the size its header claims, and one of no header at all.
    const PinHeader header = {PIN_MAGIC, PIN_VERSION, 0, 0, 1000, 1000};
    UniqueHandle small(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr));
    ASSERT_TRUE(small.valid());
    void* view = MapViewOfFile(small.get(), FILE_MAP_WRITE, 0, 0, 0);
    ASSERT_NE(view, nullptr);
    CopyMemory(view, &header, sizeof header);
    UnmapViewOfFile(view);
    Picture picture;
    Point place;
    EXPECT_FALSE(readPinSection(small.get(), picture, place));

    UniqueHandle blank(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1 << 20, nullptr));
    EXPECT_FALSE(readPinSection(blank.get(), picture, place));
}

TEST(RegionCapturePinHandover, OnlyADecimalHandleIsTakenFromTheCommandLine) {
    const struct {
        const wchar_t* text;
        bool valid;
        UINT_PTR value;
    } cases[] = {
        {L"1234", true, 1234}, {L"0", false, 0},  {L"", false, 0},           {L"12a", false, 0},
        {L"-5", false, 0},     {L"0x10", false, 0}, {L"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        HANDLE handle = nullptr;
        EXPECT_EQ(parsePinHandle(c.text, handle), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(reinterpret_cast<UINT_PTR>(handle), c.value);
        }
    }
}

}  // namespace
