#include "capture_fixture.h"

#include <algorithm>
#include <cstdio>

#include "support/input.h"
#include "support/waiting.h"
#include "support/window_search.h"
#include "support/x_focus.h"

#include "marking.h"
#include "pin_ending.h"

#include "edit/annotation_painting.h"
#include "edit/editor.h"
#include "edit/toolbar_layout.h"
#include "win32/gdi.h"

// The editor of the real tool: tools chosen by key or on the toolbar, drawn
// with SendInput drags, and the copied picture read back from the clipboard.

namespace {

using namespace marking;

// The pixels of the copied picture (whose top-left is SELECTION's) that differ from the pattern.
std::vector<POINT> changedPixels(const Image& copied, const Image& pattern) {
    std::vector<POINT> changed;
    for (int y = 0; y < copied.height; ++y)
        for (int x = 0; x < copied.width; ++x)
            if (copied.at(x, y) != pattern.at(x, y)) changed.push_back(POINT{x + SELECTION.left, y + SELECTION.top});
    return changed;
}

bool inside(const RECT& box, POINT p) {
    return p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom;
}

RECT grownRect(const RECT& box, int by) { return RECT{box.left - by, box.top - by, box.right + by, box.bottom + by}; }

void turnWheel(int clicks) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(clicks * WHEEL_DELTA);
    SendInput(1, &input, sizeof input);
}

class RegionCaptureAnnotation : public RegionCaptureFixture {
protected:
    void SetUp() override {
        RegionCaptureFixture::SetUp();
        startTool(regionArgument(SELECTION));
    }

    // Copies with Enter and reads back what the tool put on the clipboard.
    Image copy() {
        pressKey(VK_RETURN);
        EXPECT_EQ(session_->waitForExit(), 0u) << "the tool did not copy and end";
        return clipboardDib();
    }
    Image pattern() const { return pattern_.picture(SELECTION); }
};

// The rectangle tool chosen with its key or with its toolbar button draws the same.
enum class Choice { Key, ToolbarButton };

class RegionCaptureRectangle : public RegionCaptureAnnotation, public ::testing::WithParamInterface<Choice> {
protected:
    void chooseRectangle(Choice choice) {
        if (choice == Choice::Key) {
            pressKey('R');
            return;
        }
        const WindowDc screen(nullptr);
        const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
        const Box canvas{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        const Box selection{SELECTION.left, SELECTION.top, SELECTION.right, SELECTION.bottom};
        const Box rectangle = toolbarButtonBox(toolbarPlacement(selection, canvas, dpi), 0, dpi);
        clickAt(POINT{(rectangle.left + rectangle.right) / 2, (rectangle.top + rectangle.bottom) / 2});
    }
};

TEST_P(RegionCaptureRectangle, ItsEdgesArePureRedAndTheRestIsTheScreen) {
    chooseRectangle(GetParam());
    dragMouse(POINT{270, 220}, POINT{349, 299});
    Image expected = pattern();
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299});
    EXPECT_TRUE(samePixels(copy(), expected));
}

INSTANTIATE_TEST_SUITE_P(Chosen, RegionCaptureRectangle, ::testing::Values(Choice::Key, Choice::ToolbarButton),
                         [](const ::testing::TestParamInfo<Choice>& info) {
                             return info.param == Choice::Key ? "ByKey" : "ByToolbarButton";
                         });

TEST_F(RegionCaptureAnnotation, BracketsAndTheWheelSetTheWidth) {
    pressKey('R');
    for (int i = 0; i < 4; ++i) pressKey(VK_OEM_6);  // ]
    moveMouseTo(POINT{300, 260});
    turnWheel(-1);
    dragMouse(POINT{270, 220}, POINT{349, 299});
    Image expected = pattern();
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299}, START_WIDTH + 3);
    EXPECT_TRUE(samePixels(copy(), expected));
}

// The key, Shift and the drag are given at the X level, in one order: Wine
// sets its modifiers to X's own keyboard state whenever the pointer enters
// one of its windows, so a Shift given through SendInput alone is let go by
// the first move of the drag.
TEST_F(RegionCaptureAnnotation, ShiftKeepsTheRectangleSquare) {
    xdotool("key r keydown shift");
    ASSERT_TRUE(waitUntil([] { return GetAsyncKeyState(VK_SHIFT) < 0; }, 5000)) << "Shift never went down";
    dragMouse(POINT{270, 220}, POINT{349, 269}, Input::X);
    xdotool("keyup shift");
    ASSERT_TRUE(waitUntil([] { return GetAsyncKeyState(VK_SHIFT) >= 0; }, 5000)) << "Shift never came up";
    Image expected = pattern();
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299});
    EXPECT_TRUE(samePixels(copy(), expected));
}

// Two rectangles, both undone, then one redone by the chord: the first is back, exactly.
class RegionCaptureRedo : public RegionCaptureAnnotation,
                          public ::testing::WithParamInterface<std::vector<WORD>> {};

TEST_P(RegionCaptureRedo, UndoAndRedoGiveBackExactlyWhatWasThere) {
    pressKey('R');
    dragMouse(POINT{260, 210}, POINT{300, 250});
    dragMouse(POINT{320, 260}, POINT{420, 330});
    pressChord(VK_CONTROL, 'Z');
    pressChord(VK_CONTROL, 'Z');
    const std::vector<WORD>& chord = GetParam();
    for (WORD key : chord) sendKey(key, false);
    for (auto key = chord.rbegin(); key != chord.rend(); ++key) sendKey(*key, true);
    Image expected = pattern();
    paintRectangle(expected, POINT{260, 210}, POINT{300, 250});
    EXPECT_TRUE(samePixels(copy(), expected));
}

INSTANTIATE_TEST_SUITE_P(EveryChord, RegionCaptureRedo,
                         ::testing::Values(std::vector<WORD>{VK_CONTROL, 'Y'},
                                           std::vector<WORD>{VK_CONTROL, VK_SHIFT, 'Z'}));

struct StrokeCase {
    const char* name;
    WORD key;
    POINT from, to;
    int reach;      // how far past the drag's box the tool may paint
    bool redInk;    // some pixels are the pure colour itself
};

class RegionCaptureTools : public RegionCaptureAnnotation, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(RegionCaptureTools, EachToolDrawsWhereItWasDrawnAndNowhereElse) {
    const StrokeCase& c = GetParam();
    pressKey(c.key);
    if (c.from.x == c.to.x && c.from.y == c.to.y) clickAt(c.from);
    else dragMouse(c.from, c.to);
    const Image copied = copy();
    ASSERT_EQ(copied.width, SELECTION.right - SELECTION.left);
    const std::vector<POINT> changed = changedPixels(copied, pattern());
    EXPECT_GT(changed.size(), 30u) << "hardly anything was drawn";
    const RECT dragged = {std::min(c.from.x, c.to.x), std::min(c.from.y, c.to.y), std::max(c.from.x, c.to.x) + 1,
                          std::max(c.from.y, c.to.y) + 1};
    const RECT allowed = grownRect(dragged, c.reach);
    int red = 0;
    for (const POINT& p : changed) {
        ASSERT_TRUE(inside(allowed, p)) << p.x << "," << p.y << " changed, outside " << describeRect(allowed);
        if (copied.at(p.x - SELECTION.left, p.y - SELECTION.top) == RED) ++red;
    }
    if (c.redInk) EXPECT_GT(red, 10) << "no pixel in the pure colour";
    else EXPECT_EQ(red, 0) << "drawn in the pure colour, not see-through";
}

INSTANTIATE_TEST_SUITE_P(
    EveryTool, RegionCaptureTools,
    ::testing::Values(StrokeCase{"ellipse", 'E', {270, 220}, {380, 300}, 0, true},
                      StrokeCase{"arrow", 'A', {270, 300}, {400, 230}, arrowHeadLength(START_WIDTH) + 2, true},
                      StrokeCase{"line", 'L', {270, 230}, {400, 320}, START_WIDTH, true},
                      StrokeCase{"pen", 'P', {270, 230}, {400, 320}, START_WIDTH, true},
                      StrokeCase{"marker", 'M', {270, 260}, {400, 260}, markerWidth(START_WIDTH) / 2 + 1, false},
                      StrokeCase{"mosaic", 'B', {270, 220}, {380, 300}, 0, false},
                      StrokeCase{"step", 'N', {320, 270}, {320, 270}, stepDiameter(START_WIDTH) / 2 + 1, true}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

TEST_F(RegionCaptureAnnotation, NumberedStepsCountUp) {
    pressKey('N');
    clickAt(POINT{290, 260});
    clickAt(POINT{390, 260});
    const Image copied = copy();
    const int half = stepDiameter(START_WIDTH) / 2 - 2;
    const RECT first = {290 - half - SELECTION.left, 260 - half - SELECTION.top, 290 + half - SELECTION.left,
                        260 + half - SELECTION.top};
    const RECT second = {first.left + 100, first.top, first.right + 100, first.bottom};
    const Image one = crop(copied, first), two = crop(copied, second);
    auto whites = [](const Image& image) {
        return std::count(image.pixels.begin(), image.pixels.end(), 0xFFFFFFu);
    };
    EXPECT_GT(whites(one), 5) << "no figure in the first circle";
    EXPECT_GT(whites(two), 5) << "no figure in the second circle";
    EXPECT_NE(one, two) << "both circles show the same number";
}

// A step is as large as a hand's mark at the start width (about 36 pixels
// across) and grows with the width; its digit is bold (a stem of several
// pixels) and smooth (shades between the digit's colour and the step's), at
// the smallest width too.
TEST_F(RegionCaptureAnnotation, StepsAreLargeWithBoldSmoothDigitsAndGrowWithTheWidth) {
    pressKey('N');
    const POINT thinnest = {280, 240}, start = {330, 300}, wider = {400, 270};
    for (int i = MIN_WIDTH; i < START_WIDTH; ++i) pressKey(VK_OEM_4);  // [
    clickAt(thinnest);
    for (int i = MIN_WIDTH; i < START_WIDTH; ++i) pressKey(VK_OEM_6);  // ]
    clickAt(start);
    for (int i = 0; i < 3; ++i) pressKey(VK_OEM_6);
    clickAt(wider);
    const Image copied = copy(), background = pattern();
    // Across the step's middle row: how far the step reaches.
    const auto across = [&](POINT centre) {
        const int y = centre.y - SELECTION.top;
        int left = copied.width, right = -1;
        for (int x = 0; x < copied.width; ++x)
            if (copied.at(x, y) != background.at(x, y) && std::abs(x + SELECTION.left - centre.x) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        return right - left + 1;
    };
    EXPECT_GE(across(start), 34) << "the step at the start width is too small to read";
    EXPECT_GE(across(wider), across(start) + 9) << "the step does not grow with the width";
    // The digit "1" of the thinnest step: white on red, its stem in the middle row.
    const int y = thinnest.y - SELECTION.top, half = across(thinnest) / 4;
    int stem = 0, longest = 0, shades = 0;
    for (int x = thinnest.x - half - SELECTION.left; x <= thinnest.x + half - SELECTION.left; ++x) {
        const int green = (copied.at(x, y) >> 8) & 0xFF;
        stem = green >= 128 ? stem + 1 : 0;
        longest = std::max(longest, stem);
    }
    for (int row = y - half; row <= y + half; ++row)
        for (int x = thinnest.x - half - SELECTION.left; x <= thinnest.x + half - SELECTION.left; ++x) {
            const uint32_t c = copied.at(x, row);
            const int green = (c >> 8) & 0xFF;
            if ((c >> 16) == 0xFF && green >= 48 && green <= 207) ++shades;
        }
    EXPECT_GE(longest, 2) << "the digit's stem is a thin line";
    EXPECT_GE(shades, 4) << "the digit's edges are not smooth";
}

TEST_F(RegionCaptureAnnotation, TextCommittedByAnInputMethodAppears) {
    pressKey('T');
    clickAt(POINT{270, 230});
    typeCharacters(L"截图文字");
    pressKey(VK_RETURN);  // ends the text; the next Enter copies
    const Image copied = copy();
    const RECT text = inkBox(copied, RECT{0, 0, copied.width, copied.height}, [](uint32_t c) { return c == RED; });
    EXPECT_GE(text.left, 270 - SELECTION.left) << describeRect(text);
    EXPECT_LT(text.left, 275 - SELECTION.left) << describeRect(text);
    EXPECT_GE(text.top, 230 - SELECTION.top);
    // Four wide characters, each about as wide as the text is high.
    EXPECT_GT(text.right - text.left, 3 * textHeight(START_WIDTH) / 2) << describeRect(text);
    for (const POINT& p : changedPixels(copied, pattern()))
        ASSERT_TRUE(inside(RECT{265, 225, 450, 230 + 2 * textHeight(START_WIDTH)}, p)) << p.x << "," << p.y;
}

TEST_F(RegionCaptureAnnotation, EscFirstLeavesTheToolAndKeepsTheSelection) {
    pressKey('R');
    pressKey(VK_ESCAPE);
    // Without a tool a drag inside moves the selection instead of drawing.
    dragMouse(POINT{300, 250}, POINT{320, 260});
    EXPECT_TRUE(samePixels(copy(), pattern_.picture(RECT{270, 210, 470, 360})));
}

// The toolbar's close button ends the tool at once, with marks, a tool and a
// selection that Esc would step back through one by one; nothing is taken.
TEST_F(RegionCaptureAnnotation, TheToolbarsCloseButtonEndsTheToolWithoutTakingAnything) {
    pressKey('R');
    dragMouse(POINT{270, 220}, POINT{330, 280});
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    const Box canvas{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const Box selection{SELECTION.left, SELECTION.top, SELECTION.right, SELECTION.bottom};
    int index = 0;
    while (index < TOOLBAR_BUTTON_COUNT && TOOLBAR_BUTTONS[index].action != ToolbarAction::Close) ++index;
    ASSERT_LT(index, TOOLBAR_BUTTON_COUNT) << "no close button";
    const Box button = toolbarButtonBox(toolbarPlacement(selection, canvas, dpi), index, dpi);
    ASSERT_TRUE(moveMouseTo(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2}, Input::X));
    xdotool("click 1");
    EXPECT_EQ(session_->waitForExit(), 1u);
    EXPECT_EQ(clipboardText(), CLIPBOARD_BEFORE);
}

// The pin: the capture ends at once, the picture floats in a process of its own.
class RegionCapturePin : public RegionCaptureAnnotation {
protected:
    // F3: the capture ends with 0 and a pin shows up, on top of everything.
    void pinTheSelection() {
        pressKey(VK_F3);
        ASSERT_EQ(session_->waitForExit(), 0u) << "the capture went on";
        waitUntil([&] {
            pin_ = findTopLevelWindow([](HWND w) { return windowClass(w) == "ZelvikPin" && IsWindowVisible(w); });
            return pin_ != nullptr;
        });
        ASSERT_NE(pin_, nullptr) << "no pin on the screen";
        pinProcess_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, windowProcessId(pin_));
        ASSERT_NE(pinProcess_, nullptr);
        // The overlay that has just left may still be on the X screen for a moment.
        const POINT middle = middleOf(pin_);
        ASSERT_TRUE(waitUntil([&] { return WindowFromPoint(middle) == pin_; })) << "the pin is not on top";
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == pin_; })) << "the pin has not the keyboard";
    }
    void TearDown() override {
        if (pinProcess_) {
            endPinProcess(pinProcess_, pin_);
            CloseHandle(pinProcess_);
        }
    }
    HWND pin_ = nullptr;
    HANDLE pinProcess_ = nullptr;
};

TEST_F(RegionCapturePin, F3EndsTheCaptureAndThePinShowsTheExactPixelsUntilEsc) {
    pressKey('R');
    dragMouse(POINT{270, 220}, POINT{349, 299});
    ASSERT_NO_FATAL_FAILURE(pinTheSelection());
    const HWND pin = pin_;
    // With the pattern gone, only the pin can show its pixels there.
    ShowWindow(pattern_.hwnd(), SW_HIDE);
    POINT origin = {0, 0};
    ClientToScreen(pin, &origin);
    EXPECT_EQ(origin.x, SELECTION.left);
    EXPECT_EQ(origin.y, SELECTION.top);
    Image expected = pattern();
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299});
    Image shown;
    EXPECT_TRUE(waitUntil([&] { return (shown = captureClient(pin)) == expected; }))
        << samePixels(shown, expected).message();
    pressKey(VK_ESCAPE);
    EXPECT_EQ(WaitForSingleObject(pinProcess_, 10000), WAIT_OBJECT_0) << "the pin process did not end";
}

TEST_F(RegionCapturePin, ADragMovesThePinAndTheWheelZoomsIt) {
    ASSERT_NO_FATAL_FAILURE(pinTheSelection());
    const HWND pin = pin_;
    // At the X level, as a hand moves it, where a window manager sees it too.
    dragMouse(POINT{300, 260}, POINT{340, 280}, Input::X);
    POINT origin = {0, 0};
    EXPECT_TRUE(waitUntil([&] {
        origin = POINT{0, 0};
        ClientToScreen(pin, &origin);
        return origin.x == SELECTION.left + 40 && origin.y == SELECTION.top + 20;
    })) << origin.x << "," << origin.y;
    turnWheel(+1);  // 125 %
    RECT client = {};
    EXPECT_TRUE(waitUntil([&] {
        GetClientRect(pin, &client);
        return client.right == 250 && client.bottom == 188;
    })) << client.right << " x " << client.bottom;
}

TEST_F(RegionCapturePin, CtrlCOnThePinCopiesItsPicture) {
    ASSERT_NO_FATAL_FAILURE(pinTheSelection());
    const HWND pin = pin_;
    ASSERT_TRUE(setClipboardText(CLIPBOARD_BEFORE));
    // The chord comes at the X level, where the pin must have the keyboard.
    ASSERT_TRUE(waitForXFocus(pin)) << "the pin never had the X keyboard focus";
    ASSERT_TRUE(pressChord(VK_CONTROL, 'C'));
    Image copied;
    EXPECT_TRUE(waitUntil([&] { return (copied = clipboardDib()).valid(); }));
    EXPECT_TRUE(samePixels(copied, pattern()));
    ::clickAt(middleOf(pin));
    ::clickAt(middleOf(pin));  // a double-click closes it too
    EXPECT_EQ(WaitForSingleObject(pinProcess_, 10000), WAIT_OBJECT_0);
}

}  // namespace

namespace {

using namespace marking;
using RegionCaptureAnnotatedSave = RegionCaptureFixture;

TEST_F(RegionCaptureAnnotatedSave, TheSavedFileCarriesTheMarks) {
    const std::string path = temporaryPath("marked.bmp");
    DeleteFileA(path.c_str());
    startTool("--out " + path);
    dragMouse(POINT{SELECTION.left, SELECTION.top}, POINT{SELECTION.right - 1, SELECTION.bottom - 1});
    pressKey('R');
    dragMouse(POINT{270, 220}, POINT{349, 299});
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    Image expected = pattern_.picture(SELECTION);
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299});
    EXPECT_TRUE(samePixels(imageFromBmpFile(path), expected));
    DeleteFileA(path.c_str());
}

}  // namespace
