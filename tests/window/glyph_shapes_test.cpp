// Chinese characters in the window's fonts keep every stroke. Which face
// draws them is up to the system's fonts: an outline face that loses strokes
// at 12 pixels draws 口 as 凵, and a face without Chinese draws a box for
// each. Text drawn in that same face for comparison shows the same faults, so
// these tests count the strokes of characters whose shape is known.
#include <gtest/gtest.h>

#include <string>

#include "reference_pictures.h"
#include "shown_launcher.h"
#include "support/image.h"

namespace {

bool isInk(uint32_t colour) { return (colour >> 16) + ((colour >> 8) & 0xFF) + (colour & 0xFF) < 3 * 128; }

// The bars of a glyph: runs of rows (or of columns) of its ink box that ink
// crosses for at least three quarters of the box's width (or height).
struct Bars {
    int across = 0;  // horizontal bars
    int down = 0;    // vertical bars
};

Bars barsOf(const Image& image, const RECT& box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    auto countRuns = [](int lines, int length, auto inkAt) {
        int runs = 0;
        bool inRun = false;
        for (int line = 0; line < lines; ++line) {
            int ink = 0;
            for (int i = 0; i < length; ++i) ink += inkAt(line, i) ? 1 : 0;
            const bool bar = 4 * ink >= 3 * length;
            if (bar && !inRun) ++runs;
            inRun = bar;
        }
        return runs;
    };
    Bars bars;
    auto inkAt = [&](int x, int y) { return isInk(image.at(box.left + x, box.top + y)); };
    bars.across = countRuns(height, width, [&](int y, int x) { return inkAt(x, y); });
    bars.down = countRuns(width, height, inkAt);
    return bars;
}

std::string describe(const Image& image, const RECT& box) {
    std::string rows;
    for (int y = box.top; y < box.bottom; ++y) {
        rows += '\n';
        for (int x = box.left; x < box.right; ++x) rows += isInk(image.at(x, y)) ? '#' : '.';
    }
    return rows;
}

struct Face {
    const char* name;
    int height;
    const char* label;  // for messages, which show no GBK
};

struct Character {
    const char* text;
    const char* label;
    Bars bars;
};

}  // namespace

// Each font of the window draws 口 as a closed frame, and 日 and 田 with their
// inner bars, which a box for a missing character lacks.
TEST(GlyphShapes, FramedCharactersKeepEveryBarInTheWindowsFonts) {
    static const Face faces[] = {
        {"Tahoma", -12, "Tahoma 12"}, {"Tahoma", -14, "Tahoma 14"}, {"宋体", -16, "Song 16"}};
    static const Character characters[] = {
        {"口", "U+53E3", {2, 2}}, {"日", "U+65E5", {3, 2}}, {"田", "U+7530", {3, 3}}};
    const Image blank = uniformImage(24, 24, rgb(255, 255, 255));
    for (const Face& face : faces) {
        for (const Character& character : characters) {
            const Image drawn = renderText(character.text, face.name, face.height, rgb(0, 0, 0), blank,
                                           DT_SINGLELINE | DT_NOCLIP);
            const RECT box = inkBox(drawn, RECT{0, 0, drawn.width, drawn.height}, isInk);
            const Bars bars = barsOf(drawn, box);
            EXPECT_TRUE(bars.across == character.bars.across && bars.down == character.bars.down)
                << character.label << " in " << face.label << ": " << bars.across
                << " horizontal and " << bars.down << " vertical bars" << describe(drawn, box);
        }
    }
}

// On the real screen: the last character of the radio button "当前窗口", drawn
// by the system's button in the 12-pixel Tahoma it was given, is a closed 口.
using GlyphShapesOnScreen = ShownLauncher;

TEST_F(GlyphShapesOnScreen, TheRadioCaptionEndsInAClosedFrame) {
    const Image shot = captureSettledWindow(launcher.control(ID_ACTIVE_WINDOW));
    ASSERT_GT(shot.width, 0);
    auto columnHasInk = [&](int x) {
        for (int y = 0; y < shot.height; ++y)
            if (isInk(shot.at(x, y))) return true;
        return false;
    };
    // 口 is the run of inked columns at the caption's right end.
    int right = shot.width - 1;
    while (right >= 0 && !columnHasInk(right)) --right;
    int left = right;
    while (left > 0 && columnHasInk(left - 1)) --left;
    ASSERT_GE(right - left, 5) << "no caption found";
    const RECT box = inkBox(shot, RECT{left, 0, right + 1, shot.height}, isInk);
    const Bars bars = barsOf(shot, box);
    EXPECT_TRUE(bars.across == 2 && bars.down == 2)
        << bars.across << " horizontal and " << bars.down << " vertical bars" << describe(shot, box);
}
