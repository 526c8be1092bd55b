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

// The clipping and the font set inside the scope are gone at its end.
TEST(Win32SavedDc, PutsTheClipAndTheObjectsBackWhenTheScopeEnds) {
    UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    UniqueBitmap bitmap(CreateBitmap(100, 80, 1, 32, nullptr));
    ASSERT_TRUE(dc.valid() && bitmap.valid());
    ScopedSelect selected(dc.get(), bitmap.get());
    const HGDIOBJ font = GetCurrentObject(dc.get(), OBJ_FONT);
    RECT clip;
    {
        SavedDc saved(dc.get());
        IntersectClipRect(dc.get(), 10, 10, 20, 20);
        SelectObject(dc.get(), GetStockObject(ANSI_FIXED_FONT));
        GetClipBox(dc.get(), &clip);
        EXPECT_EQ(clip.right - clip.left, 10);
    }
    GetClipBox(dc.get(), &clip);
    EXPECT_EQ(clip.right - clip.left, 100);
    EXPECT_EQ(clip.bottom - clip.top, 80);
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), font);
}

}  // namespace
