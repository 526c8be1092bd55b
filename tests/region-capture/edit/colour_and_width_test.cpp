#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "box_printing.h"

#include "edit/editor.h"
#include "edit/pixel_effects.h"
#include "edit/size_bubble.h"
#include "edit/toolbar_painting.h"

// Any colour, as the palette's are chosen; the width and colour shown on
// the toolbar; the width's bubble beside the pointer.

namespace {

const Box SELECTION{100, 100, 400, 300};

TEST(RegionCaptureAnyColour, AColourIsTheNextMarksAndThePalettesWhereItIsOne) {
    const struct {
        COLORREF chosen;
        int index;
    } cases[] = {{RGB(18, 52, 86), -1}, {PALETTE[3], 3}, {RGB(255, 0, 1), -1}};
    for (const auto& c : cases) {
        AnnotationList list;
        Editor editor{list};
        editor.chooseCustomColour(c.chosen);
        EXPECT_EQ(editor.colour(), c.chosen);
        EXPECT_EQ(editor.colourIndex(), c.index) << std::hex << c.chosen;
        editor.chooseTool(Tool::Line);
        ASSERT_TRUE(editor.press(Point{150, 150}, SELECTION));
        editor.release(Point{250, 200}, false);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.at(0).colour, c.chosen);
    }
}

TEST(RegionCaptureAnyColour, ASelectedMarkTakesItAsOneStepOfUndo) {
    AnnotationList list;
    Editor editor{list};
    editor.chooseTool(Tool::Rectangle);
    ASSERT_TRUE(editor.press(Point{150, 150}, SELECTION));
    editor.release(Point{250, 200}, false);
    editor.chooseTool(Tool::None);
    ASSERT_TRUE(editor.grab(Point{150, 170}, SELECTION));
    editor.release(Point{150, 170}, false);
    editor.chooseCustomColour(RGB(18, 52, 86));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).colour, RGB(18, 52, 86));
    EXPECT_FALSE(list.shown(0));
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).colour, PALETTE[0]);
}

// The quick palette's colours: newest first, each once, the oldest going
// once eight are kept; at the start the toolbar's six in its order.
TEST(RegionCaptureRecentColours, NewestFirstEachOnceAndTheOldestGoes) {
    const COLORREF red = PALETTE[0], yellow = PALETTE[1], green = PALETTE[2], blue = PALETTE[3], black = PALETTE[4],
                   white = PALETTE[5], a = RGB(1, 2, 3), b = RGB(4, 5, 6), c = RGB(7, 8, 9);
    const struct {
        COLORREF added;  // CLR_INVALID: nothing, the start
        std::vector<COLORREF> expected;
    } steps[] = {
        {CLR_INVALID, {red, yellow, green, blue, black, white}},
        {green, {green, red, yellow, blue, black, white}},
        {a, {a, green, red, yellow, blue, black, white}},
        {b, {b, a, green, red, yellow, blue, black, white}},
        {c, {c, b, a, green, red, yellow, blue, black}},
        {red, {red, c, b, a, green, yellow, blue, black}},
        {red, {red, c, b, a, green, yellow, blue, black}},
    };
    RecentColours recent;
    for (const auto& step : steps) {
        if (step.added != CLR_INVALID) recent.add(step.added);
        std::vector<COLORREF> now;
        for (int i = 0; i < recent.count(); ++i) now.push_back(recent.at(i));
        EXPECT_EQ(now, step.expected) << "after adding " << std::hex << step.added;
    }
}

// Every way of choosing a colour makes it the newest: a palette colour and any colour.
TEST(RegionCaptureRecentColours, ChoosingAColourMakesItTheNewest) {
    AnnotationList list;
    Editor editor{list};
    editor.chooseColour(3);
    EXPECT_EQ(editor.recent().at(0), PALETTE[3]);
    editor.chooseCustomColour(RGB(18, 52, 86));
    EXPECT_EQ(editor.recent().at(0), RGB(18, 52, 86));
    EXPECT_EQ(editor.recent().at(1), PALETTE[3]);
}

TEST(RegionCaptureSizeBubble, BesideThePointerAndWhollyOnTheCanvas) {
    const Box canvas{0, 0, 1024, 768};
    const SIZE number = {14, 13};
    const struct {
        const char* where;
        Point pointer;
        bool right, below;  // the bubble lies right of and below the pointer
    } cases[] = {
        {"middle", {500, 400}, true, false},
        {"right edge", {1020, 400}, false, false},
        {"top edge", {500, 5}, true, true},
        {"top right corner", {1023, 0}, false, true},
        {"bottom right corner", {1023, 767}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        for (int thickness : {1, 20, 96}) {
            const Box bubble = sizeBubbleBox(c.pointer, thickness, number, 96, canvas);
            EXPECT_EQ(intersection(bubble, canvas), bubble) << bubble;
            EXPECT_FALSE(bubble.contains(c.pointer)) << bubble;
            EXPECT_EQ(bubble.left > c.pointer.x, c.right) << bubble;
            EXPECT_EQ(bubble.top > c.pointer.y, c.below) << bubble;
            EXPECT_GE(bubble.height(), thickness) << "the dot does not fit";
            EXPECT_GE(bubble.width(), thickness + number.cx) << "the dot and the number do not fit";
        }
    }
}

TEST(RegionCaptureSizeBubble, ShowsTheDotAsThickAsTheMarkInItsColour) {
    Picture target;
    ASSERT_TRUE(target.create(200, 120));
    const Box bubble = sizeBubbleBox(Point{10, 10}, 30, SIZE{14, 13}, 96, Box{0, 0, 200, 120});
    paintSizeBubble(target, bubble, 30, RGB(18, 52, 86), L"5", nullptr, 96, Box{0, 0, 200, 120});
    GdiFlush();
    int inColour = 0, top = 200, bottom = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            if ((target.row(y)[x] & 0xFFFFFF) == 0x123456) {
                ++inColour;
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GT(inColour, 500);  // a 30-pixel disc holds about 700
    EXPECT_GE(bottom - top + 1, 28);
}

// The toolbar's colour-and-width button, painted alone.
std::vector<char> stripDib() {
    std::ifstream file(ZELVIK_RES_FOLDER "/toolbar.bmp", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() > sizeof(BITMAPFILEHEADER)) bytes.erase(bytes.begin(), bytes.begin() + sizeof(BITMAPFILEHEADER));
    return bytes;
}

TEST(RegionCaptureToolbarColour, TheButtonShowsTheChosenColourAndAWiderDotForAWiderWidth) {
    const std::vector<char> dib = stripDib();
    ToolbarPictures pictures;
    ASSERT_TRUE(pictures.use(dib.data(), dib.size()));
    int index = 0;
    while (TOOLBAR_BUTTONS[index].action != ToolbarAction::CustomColour) ++index;
    int previous = 0;
    for (int width : {MIN_WIDTH, 5, 12, MAX_WIDTH}) {
        Picture target;
        ASSERT_TRUE(target.create(800, 60));
        const Box bar = toolbarPlacement(Box{100, 0, 790, 10}, Box{0, 0, 800, 60}, 96);
        const ToolbarLook look = {Tool::Pen, -1, false, false, 96, RGB(18, 52, 86), width};
        paintToolbar(target, bar, look, pictures, Box{0, 0, 800, 60});
        GdiFlush();
        const Box button = toolbarButtonBox(bar, index, 96);
        // The dot: what is neither the button's face nor its frame, and in no other colour.
        int dot = 0, exact = 0;
        for (int y = button.top; y < button.bottom; ++y)
            for (int x = button.left; x < button.right; ++x) {
                const unsigned pixel = target.row(y)[x] & 0xFFFFFF;
                if (pixel == 0x123456) ++exact;
                if (pixel != 0x28282F && pixel != 0xE6E6E6) ++dot;
            }
        EXPECT_GT(dot, previous) << "width " << width;
        if (width > MIN_WIDTH) {
            EXPECT_GT(exact, 0) << "width " << width;
        }
        previous = dot;
    }
}

}  // namespace
