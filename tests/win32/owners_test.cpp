#include <gtest/gtest.h>

#include <utility>

#include "win32/handles.h"
#include "win32/owned.h"

namespace {

// Counts what it frees, to see that one handle is freed once.
int freedCount = 0;
struct CountingTraits : NullIsEmpty {
    static bool free(int*) {
        ++freedCount;
        return true;
    }
};
using Counted = Owned<int*, CountingTraits>;

bool isOpen(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

TEST(Win32Owned, AMoveLeavesOneOwnerThatFreesOnce) {
    int a = 0, b = 0;
    freedCount = 0;
    {
        Counted first(&a);
        Counted second(std::move(first));
        EXPECT_FALSE(first.valid());
        EXPECT_EQ(second.get(), &a);
        Counted third(&b);
        third = std::move(second);  // b is freed now; a passes to third
        EXPECT_EQ(freedCount, 1);
        EXPECT_FALSE(second.valid());
        EXPECT_EQ(third.get(), &a);
    }
    EXPECT_EQ(freedCount, 2) << "each handle freed exactly once";
}

TEST(Win32Owned, AKernelHandleIsClosedWhenItsLastOwnerEnds) {
    const HANDLE raw = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(raw, nullptr);
    UniqueHandle outer;
    {
        UniqueHandle inner(raw);
        outer = std::move(inner);
    }
    EXPECT_TRUE(isOpen(raw)) << "the moved-from owner must not close it";
    outer.reset();
    EXPECT_FALSE(isOpen(raw));
}

TEST(Win32Owned, ResetWithTheHandleItHoldsKeepsItOpen) {
    const HANDLE raw = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(raw, nullptr);
    UniqueHandle owner(raw);
    owner.reset(owner.get());
    EXPECT_TRUE(isOpen(raw)) << "reset(get()) closed the handle it then kept";
    EXPECT_EQ(owner.get(), raw);
    owner.reset();
    EXPECT_FALSE(isOpen(raw));
}

TEST(Win32Owned, ReleaseHandsTheHandleBackUnclosed) {
    UniqueHandle owner(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(owner.valid());
    const HANDLE raw = owner.release();
    EXPECT_FALSE(owner.valid());
    EXPECT_TRUE(isOpen(raw));
    CloseHandle(raw);
}

TEST(Win32Owned, LocalMemoryFreesWhatFormatMessageAllocates) {
    wchar_t* text = nullptr;
    ASSERT_NE(FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, ERROR_ACCESS_DENIED, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr),
              0u);
    LocalMemory owner(text);
    EXPECT_TRUE(owner.close()) << "LocalFree gives back null when it frees";
    EXPECT_FALSE(owner.valid());
}

}  // namespace
