#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/child_process.h"
#include "support/waiting.h"
#include "support/window_search.h"

// Run by package_test.sh with ZELVIK_UNPACKED, the folder where it unpacked
// the release package.
TEST(Package, TheUnpackedLauncherShowsItsWindowAndEndsWhenClosed) {
    const char* folder = std::getenv("ZELVIK_UNPACKED");
    ASSERT_TRUE(folder && *folder);
    StartOptions options;
    options.directory = folder;
    ChildProcess launcher("\"" + std::string(folder) + "\\zelvik.exe\"", options);
    ASSERT_TRUE(launcher.started());
    HWND main = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        main = launcher.visibleWindow("WTWindow");
        return (main && IsWindowVisible(main)) || !launcher.running();
    }, 30000));
    ASSERT_TRUE(main) << "the launcher ended without a window";
    EXPECT_EQ(windowText(main), "Zelvik专业截图1.0");
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.waitForExit(), 0u);
}
