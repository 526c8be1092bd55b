#include <gtest/gtest.h>

#include <vector>

#include "process_gdi_objects.h"
#include "shown_launcher.h"
#include "support/handles.h"

class LauncherRepaints : public ShownLauncher {};

TEST_F(LauncherRepaints, LeaveTheGdiObjectCountFlat) {
    // The count follows the objects a process makes and frees (this one's),
    // so a flat count below means no object was left behind.
    const long ownBefore = processGdiObjects(GetCurrentProcess());
    ASSERT_GT(ownBefore, 0);
    {
        std::vector<UniqueBrush> brushes;
        for (int i = 0; i < 100; ++i) brushes.emplace_back(CreateSolidBrush(RGB(i, 0, 0)));
        ASSERT_EQ(processGdiObjects(GetCurrentProcess()), ownBefore + 100);
    }
    ASSERT_EQ(processGdiObjects(GetCurrentProcess()), ownBefore);

    const UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, launcher.id()));
    ASSERT_TRUE(process.valid());
    const auto repaint = [&](int times) {
        for (int i = 0; i < times; ++i)
            RedrawWindow(launcher.main(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    repaint(20);  // the first paints may set up caches
    const long baseline = processGdiObjects(process.get());
    ASSERT_GT(baseline, 0);
    std::vector<long> counts;
    for (int round = 0; round < 4; ++round) {
        repaint(500);
        counts.push_back(processGdiObjects(process.get()));
    }
    // Each paint went through: no control is left with a pending update.
    for (HWND control : launcher.controls()) {
        SCOPED_TRACE(GetDlgCtrlID(control));
        EXPECT_FALSE(GetUpdateRect(control, nullptr, FALSE));
    }
    for (long count : counts) EXPECT_LE(count, baseline + 4) << "baseline " << baseline;
}
