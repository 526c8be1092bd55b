// Joining grabs of a region whose content scrolls under a fixed header and
// footer, on small synthetic grabs: each content row has its own pixels
// unless a case makes rows blank or repeated.
#include <gtest/gtest.h>

#include <vector>

#include "case_name.h"
#include "joining/long_join.h"

namespace {

constexpr int WIDTH = 6;
constexpr unsigned BLANK = 0xFFFFFF;

// What content row i shows: 0 is blank, any other value its own pixels.
using Content = int (*)(int row);

int distinct(int row) { return row + 1; }
int blankAtStart(int row) { return row < 12 ? 0 : row + 1; }
int blankInMiddle(int row) { return row >= 30 && row < 55 ? 0 : row + 1; }
int blankAtEnd(int row) { return row >= 85 ? 0 : row + 1; }
// A pattern of five rows, over and over, longer than the region.
int repeatedInMiddle(int row) { return row >= 30 && row < 120 ? 100000 + row % 5 : row + 1; }
// Nine rows over and over from the start, then other rows.
int repeatedFromStart(int row) { return row < 34 ? 100000 + row % 9 : row + 1; }
// That, and later a pattern of five rows longer than the region.
int repeatedTwice(int row) { return row < 34 ? 100000 + row % 9 : row >= 80 && row < 160 ? 200000 + row % 5 : row + 1; }
int shortRepeatedPairs(int row) { return row >= 40 && row < 62 ? 100000 + row % 2 : row + 1; }
int repeatedPairs(int row) { return row >= 20 ? 100000 + row % 2 : row + 1; }

unsigned pixelOf(int id, int x) { return id ? (static_cast<unsigned>(id) << 4 | x) & 0xFFFFFF : BLANK; }

struct Scene {
    Content content;
    int length;  // content rows
    int height;  // the region's rows
    int header;
    int footer;

    int band() const { return height - header - footer; }
    int lastPosition() const { return length > band() ? length - band() : 0; }

    void fillRow(unsigned* row, int grabRow, int position) const {
        for (int x = 0; x < WIDTH; ++x) {
            if (grabRow < header) row[x] = 0xA00000 | grabRow << 4 | x;
            else if (grabRow >= height - footer) row[x] = 0xB00000 | grabRow << 4 | x;
            else row[x] = pixelOf(content(position + grabRow - header), x);
        }
    }
    // The region with the content scrolled to position.
    std::vector<unsigned> grab(int position) const {
        std::vector<unsigned> pixels(WIDTH * height);
        for (int y = 0; y < height; ++y) fillRow(&pixels[y * WIDTH], y, position);
        return pixels;
    }
    // The header, the content down to the band's end at position, the footer.
    std::vector<unsigned> longPicture(int position) const {
        std::vector<unsigned> pixels;
        std::vector<unsigned> row(WIDTH);
        for (int y = 0; y < header; ++y) fillRow(row.data(), y, 0), pixels.insert(pixels.end(), row.begin(), row.end());
        for (int i = 0; i < position + band(); ++i) {
            for (int x = 0; x < WIDTH; ++x) row[x] = pixelOf(content(i), x);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
        for (int y = height - footer; y < height; ++y)
            fillRow(row.data(), y, 0), pixels.insert(pixels.end(), row.begin(), row.end());
        return pixels;
    }
};

GrabView viewOf(const std::vector<unsigned>& pixels, int height) { return GrabView{pixels.data(), WIDTH, height, WIDTH}; }

std::vector<unsigned> pixelsOf(const Picture& picture) {
    std::vector<unsigned> pixels;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.row(y)[x] & 0xFFFFFF);
    return pixels;
}

// The first content row that differs, for the failure message.
int firstDifferentRow(const std::vector<unsigned>& a, const std::vector<unsigned>& b, int width = WIDTH) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return static_cast<int>(i / width);
    return static_cast<int>((a.size() < b.size() ? a.size() : b.size()) / width);
}

struct JoinCase {
    const char* name;
    Scene scene;
    std::vector<int> steps;  // scrolled by each in turn, over again, until the end
};

const JoinCase CASES[] = {
    {"steps of one row", {distinct, 70, 30, 4, 3}, {1}},
    {"steps of seven rows", {distinct, 90, 30, 4, 3}, {7}},
    {"steps of half the region", {distinct, 90, 30, 4, 3}, {11}},
    {"steps that leave one row of overlap", {distinct, 90, 30, 4, 3}, {22}},
    {"a different step each time", {distinct, 140, 40, 5, 2}, {3, 17, 1, 9, 26, 5}},
    {"no header, no footer", {distinct, 90, 30, 0, 0}, {7}},
    {"a header of one row", {distinct, 90, 30, 1, 0}, {7}},
    {"a tall header and a tall footer", {distinct, 120, 60, 18, 12}, {9}},
    {"a footer without a header", {distinct, 90, 30, 0, 6}, {5}},
    {"a last step shorter than the others", {distinct, 101, 30, 4, 3}, {10}},
    {"blank rows under the header at the start", {blankAtStart, 90, 40, 6, 4}, {5}},
    {"blank rows passing through the region", {blankInMiddle, 110, 40, 6, 4}, {7}},
    {"blank rows over the footer at the end", {blankAtEnd, 100, 40, 6, 4}, {7}},
    {"a repeated pattern longer than the region", {repeatedInMiddle, 160, 40, 5, 5}, {7}},
    {"repeated pairs of rows to the end", {repeatedPairs, 120, 36, 3, 3}, {9}},
    // Steps shorter than the pattern: the smallest shift that fits is the one.
    {"steps shorter than a repeated pattern at the start", {repeatedFromStart, 100, 40, 4, 4}, {4}},
    // The first step fits several shifts: the step learned is the next one's.
    {"a first step that fits several shifts", {repeatedTwice, 200, 40, 4, 4}, {4, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}},
    // An even step lines up the pairs over the footer after an odd one did not.
    {"a footer found taller than the last step", {shortRepeatedPairs, 120, 40, 4, 4}, {3, 8}},
    {"content that fits: nothing moves", {distinct, 20, 30, 4, 3}, {7}},
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureJoining : public testing::TestWithParam<JoinCase> {};

TEST_P(RegionCaptureJoining, GivesTheHeaderTheWholeContentAndTheFooterOnce) {
    const JoinCase& c = GetParam();
    const Scene& scene = c.scene;
    LongJoin join(WIDTH, scene.height, 30000);
    std::vector<unsigned> grab = scene.grab(0);
    ASSERT_TRUE(join.start(viewOf(grab, scene.height)));
    int position = 0;
    for (size_t step = 0;; ++step) {
        ASSERT_LT(step, 1000u);
        int next = position + c.steps[step % c.steps.size()];
        if (next > scene.lastPosition()) next = scene.lastPosition();
        grab = scene.grab(next);
        const LongJoin::Step result = join.add(viewOf(grab, scene.height));
        if (next == position) {
            ASSERT_EQ(result, LongJoin::Step::Still) << "at the end, step " << step;
            break;
        }
        ASSERT_EQ(result, LongJoin::Step::Joined) << "from " << position << " to " << next;
        position = next;
        ASSERT_EQ(join.height(), scene.header + position + scene.band() + scene.footer);
    }
    Picture picture;
    ASSERT_TRUE(join.finish(picture));
    const std::vector<unsigned> wanted = scene.longPicture(scene.lastPosition()), got = pixelsOf(picture);
    EXPECT_EQ(picture.height(), scene.header + scene.length + scene.footer > scene.height
                                    ? scene.header + scene.length + scene.footer
                                    : scene.height);
    EXPECT_TRUE(got == wanted) << "first wrong row " << firstDifferentRow(got, wanted) << " of "
                               << picture.height();
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCaptureJoining, testing::ValuesIn(CASES), CaseName());

// A region over a window as a user clicks it: beside the content a scroll
// bar whose arrows stay and whose thumb follows the position, and the
// window's edge past it; a header that changes by itself (an animation), a
// footer that changes with the position (a thumb that changes size) and a
// caret that blinks in the content. The picture keeps the content's
// columns: the header as first seen, every content row once, the footer as
// last seen; the caret may show or not.
struct Window {
    bool scrollBar, animatedHeader, changingFooter, caret, linesDifferOnlyAtTheirStart = false;
    int length = 200, height = 40, header = 5, footer = 4;

    static constexpr int CONTENT = 16, BAR = 4, EDGE = 1, CARET_X = 5, CARET_ROW = 7, CARET_ROWS = 3;
    int width() const { return CONTENT + (scrollBar ? BAR + EDGE : 0); }
    int band() const { return height - header - footer; }
    int lastPosition() const { return length - band(); }
    bool caretAt(int contentRow, int x) const {
        return caret && x == CARET_X && contentRow >= CARET_ROW && contentRow < CARET_ROW + CARET_ROWS;
    }
    unsigned contentPixel(int row, int x) const {
        // Lines alike but for a number at their start: the middle cannot tell them apart.
        if (linesDifferOnlyAtTheirStart && x >= 3) return 0x808080;
        return pixelOf(row % 17 == 3 ? 0 : row + 1, x);
    }

    unsigned pixel(int y, int x, int position, int frame) const {
        if (x >= CONTENT + BAR) return 0x404040;  // the window's edge
        if (y < header) return (animatedHeader ? 0xC00000 + frame * 0x100 : 0xA00000) | y << 4 | x;
        if (y >= height - footer) {
            // A horizontal bar whose thumb grows as the content goes by.
            const int thumb = changingFooter ? 2 + position * 8 / lastPosition() : 2;
            return x < thumb ? 0x707070 : 0xB00000 | y << 4;
        }
        const int row = y - header;
        if (x >= CONTENT) {
            if (row < 3 || row >= band() - 3) return 0x300000 | y << 4 | x;  // the arrows
            const int thumbTop = 3 + position * (band() - 6 - 6) / lastPosition();
            return row >= thumbTop && row < thumbTop + 6 ? 0x808080 : 0xE0E0E0;
        }
        const int contentRow = position + row;
        if (caretAt(contentRow, x) && frame % 2) return 0x000000;
        return contentPixel(contentRow, x);
    }
    std::vector<unsigned> grab(int position, int frame) const {
        std::vector<unsigned> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width(); ++x) pixels.push_back(pixel(y, x, position, frame));
        return pixels;
    }
    // The content's columns; at the caret's place, whatever the picture has.
    std::vector<unsigned> longPicture(int lastFrame, const std::vector<unsigned>& got) const {
        std::vector<unsigned> pixels;
        for (int y = 0; y < header; ++y)
            for (int x = 0; x < CONTENT; ++x) pixels.push_back(pixel(y, x, 0, 0));
        for (int row = 0; row < length; ++row)
            for (int x = 0; x < CONTENT; ++x) {
                const size_t at = pixels.size();
                pixels.push_back(caretAt(row, x) && at < got.size() ? got[at] : contentPixel(row, x));
            }
        for (int y = height - footer; y < height; ++y)
            for (int x = 0; x < CONTENT; ++x) pixels.push_back(pixel(y, x, lastPosition(), lastFrame));
        return pixels;
    }
};

struct WindowCase {
    const char* name;
    Window window;
};

const WindowCase WINDOW_CASES[] = {
    {"a scroll bar and the window's edge beside the content", {true, false, false, false}},
    {"a header that changes by itself", {false, true, false, false}},
    {"a footer that changes with the position", {false, false, true, false}},
    {"a blinking caret", {false, false, false, true}},
    {"all of them at once", {true, true, true, true}},
    {"lines that differ only at their start, beside a scroll bar", {true, false, false, false, true}},
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class RegionCaptureJoiningAWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(RegionCaptureJoiningAWindow, KeepsTheContentWholeAndLeavesOutWhatDoesNotScroll) {
    const Window& window = GetParam().window;
    const int width = window.width();
    LongJoin join(width, window.height, 30000);
    std::vector<unsigned> grab = window.grab(0, 0);
    ASSERT_TRUE(join.start(GrabView{grab.data(), width, window.height, width}));
    int position = 0, frame = 0;
    for (int step = 0; position < window.lastPosition(); ++step) {
        ASSERT_LT(step, 100);
        position = position + 9 < window.lastPosition() ? position + 9 : window.lastPosition();
        grab = window.grab(position, ++frame);
        ASSERT_EQ(join.add(GrabView{grab.data(), width, window.height, width}), LongJoin::Step::Joined)
            << "to " << position;
    }
    EXPECT_EQ(join.left(), 0);
    EXPECT_EQ(join.right(), Window::CONTENT);
    Picture picture;
    ASSERT_TRUE(join.finish(picture));
    EXPECT_EQ(picture.width(), Window::CONTENT);
    const std::vector<unsigned> got = pixelsOf(picture);
    const std::vector<unsigned> wanted = window.longPicture(frame, got);
    EXPECT_EQ(picture.height(), window.header + window.length + window.footer);
    EXPECT_TRUE(got == wanted) << "first wrong row " << firstDifferentRow(got, wanted, Window::CONTENT) << " of " << picture.height();
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionCaptureJoiningAWindow, testing::ValuesIn(WINDOW_CASES), CaseName());

// Only a caret blinking where the content stopped: the end, not a lost join.
TEST(RegionCaptureJoiningAWindowAtItsEnd, ACaretThatBlinksIsNoMove) {
    Window window{false, false, false, true};
    window.length = window.band();  // the content fits: it never moves
    const int width = window.width();
    LongJoin join(width, window.height, 30000);
    std::vector<unsigned> first = window.grab(0, 0), blinked = window.grab(0, 1);
    ASSERT_TRUE(join.start(GrabView{first.data(), width, window.height, width}));
    EXPECT_EQ(join.add(GrabView{blinked.data(), width, window.height, width}), LongJoin::Step::Still);
}

TEST(RegionCaptureJoiningLimits, StopsBeforeTheLengthLimitWithEverythingTakenSoFar) {
    const Scene scene = {distinct, 200, 30, 4, 3};
    LongJoin join(WIDTH, scene.height, 60);
    std::vector<unsigned> grab = scene.grab(0);
    ASSERT_TRUE(join.start(viewOf(grab, scene.height)));
    int position = 0;
    LongJoin::Step result;
    while ((result = join.add(viewOf(grab = scene.grab(position + 7), scene.height))) == LongJoin::Step::Joined)
        position += 7;
    EXPECT_EQ(result, LongJoin::Step::Full);
    EXPECT_LE(join.height(), 60);
    EXPECT_GT(join.height() + 7, 60) << "stopped a step early";
    Picture picture;
    ASSERT_TRUE(join.finish(picture));
    EXPECT_TRUE(pixelsOf(picture) == scene.longPicture(position));
}

TEST(RegionCaptureJoiningLimits, LeavesOutAGrabThatDoesNotJoin) {
    const Scene scene = {distinct, 200, 30, 4, 3};
    const Scene other = {repeatedPairs, 200, 30, 4, 3};
    const struct {
        const char* name;
        std::vector<unsigned> grab;
    } cases[] = {
        {"moved further than the region", scene.grab(6 + scene.band() + 3)},
        {"other content", other.grab(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LongJoin join(WIDTH, scene.height, 30000);
        std::vector<unsigned> first = scene.grab(0), second = scene.grab(6);
        ASSERT_TRUE(join.start(viewOf(first, scene.height)));
        ASSERT_EQ(join.add(viewOf(second, scene.height)), LongJoin::Step::Joined);
        EXPECT_EQ(join.add(viewOf(c.grab, scene.height)), LongJoin::Step::Lost);
        Picture picture;
        ASSERT_TRUE(join.finish(picture));
        EXPECT_TRUE(pixelsOf(picture) == scene.longPicture(6));
    }
}

}  // namespace
