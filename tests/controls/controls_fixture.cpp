#include "controls_fixture.h"

void Controls::SetUp() {
    DeleteFileA(probeLog().c_str());
    parkPointer();
}

void Controls::TearDown() {
    releaseLeft();
    launcher.closeAndWait();
    DeleteFileA(probeLog().c_str());
}

void Controls::start() {
    parkPointer();
    launcher.start({"ZELVIK_PROBE_LOG=" + probeLog()});
}

POINT Controls::windowOrigin() const {
    RECT rect;
    GetWindowRect(launcher.main(), &rect);
    return {rect.left, rect.top};
}

GUITHREADINFO Controls::launcherThread() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(launcher.main(), nullptr), &info);
    return info;
}

bool Controls::windowMovedFrom(POINT before) const {
    const POINT now = windowOrigin();
    return now.x != before.x || now.y != before.y;
}

void Controls::drag(POINT start, int dx, int dy, const std::function<bool()>& pressTaken) {
    moveMouseTo(start);
    pressLeft();
    EXPECT_TRUE(waitUntil(pressTaken)) << "the launcher did not take the press";
    constexpr int STEPS = 8;
    for (int i = 1; i <= STEPS; ++i) moveMouseTo({start.x + dx * i / STEPS, start.y + dy * i / STEPS});
    releaseLeft();
}

// Wine's own move loop (there is no window manager here) takes its starting
// point from the pointer at some moment after it has begun, so how far the
// window goes varies from run to run; that it goes, and only from the
// passive points, does not.
void Controls::dragHeaderAndWait(int dx, int dy) {
    ASSERT_TRUE(waitUntil([&] { return !launcherInMoveLoop(); })) << "an earlier move loop has not ended";
    const POINT before = windowOrigin();
    drag(onScreen(launcher.main(), 240, 26), dx, dy, [&] { return launcherInMoveLoop(); });
    EXPECT_TRUE(waitUntil([&] { return windowMovedFrom(before); })) << "the header drag did not move the window";
    EXPECT_TRUE(waitUntil([&] { return !launcherInMoveLoop(); }));
}

// A picture file of the sources' res folder, e.g. "close_hover.bmp".
Image pictureFile(const char* fileName) {
    const std::string path = std::string(ZELVIK_RES_FOLDER) + "/" + fileName;
    const UniqueBitmap picture(static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    return imageOfBitmap(picture.get());
}

// Waits until the window shows the picture; reports the difference if it does not.
::testing::AssertionResult shows(HWND window, const char* fileName) {
    const Image expected = pictureFile(fileName);
    if (!expected.valid()) return ::testing::AssertionFailure() << "cannot read " << fileName;
    Image actual;
    if (waitUntil([&] { return (actual = captureClient(window)) == expected; }, 10000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not showing " << fileName << ": "
                                         << samePixels(actual, expected).message();
}
