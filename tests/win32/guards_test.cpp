#include <gtest/gtest.h>

#include "win32/gdi.h"

namespace {

TEST(Win32ScopedSelect, PutsTheOldObjectBackWhenTheScopeEnds) {
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc.valid());
    const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_PEN);
    UniquePen pen(CreatePen(PS_SOLID, 3, RGB(255, 0, 0)));
    {
        ScopedSelect selected(dc.get(), pen.get());
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen.get());
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), original);
    // Deselected, the pen can be deleted.
    EXPECT_TRUE(pen.close());
}

TEST(Win32ScopedSelect, NothingToSelectLeavesTheDcAsItWas) {
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_FONT);
    { ScopedSelect selected(dc.get(), nullptr); }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), original);
}

}  // namespace
