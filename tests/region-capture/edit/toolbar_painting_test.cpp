#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "edit/pixel_effects.h"
#include "edit/toolbar_painting.h"

namespace {

constexpr int WIDTH = 900, HEIGHT = 120;
constexpr unsigned GROUND = 0x123456;

// The strip as the build embeds it: the BMP file without its file header.
std::vector<char> stripDib() {
    std::ifstream file(ZELVIK_RES_FOLDER "/toolbar.bmp", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() > sizeof(BITMAPFILEHEADER)) bytes.erase(bytes.begin(), bytes.begin() + sizeof(BITMAPFILEHEADER));
    return bytes;
}

struct RegionCaptureToolbarPainting : ::testing::Test {
    std::vector<char> dib = stripDib();
    ToolbarPictures pictures;
    Picture target;
    Box bar;

    void SetUp() override {
        ASSERT_TRUE(pictures.use(dib.data(), dib.size()));
        ASSERT_TRUE(target.create(WIDTH, HEIGHT));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) target.row(y)[x] = GROUND;
        bar = toolbarPlacement(Box{100, 10, 890, 60}, Box{0, 0, WIDTH, HEIGHT}, 96);
    }
    unsigned at(Point p) const { return target.row(p.y)[p.x] & 0xFFFFFF; }
    static Point centre(const Box& box) { return Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
};

TEST_F(RegionCaptureToolbarPainting, EveryButtonHasItsOwnPictureOrColourAndNothingOutsideIsTouched) {
    const ToolbarLook look = {Tool::Arrow, -1, true, false, 96, RGB(0, 0, 0), 0};
    paintToolbar(target, bar, look, pictures, Box{0, 0, WIDTH, HEIGHT});
    GdiFlush();
    std::vector<std::vector<unsigned>> faces;
    for (int i = 0; i < TOOLBAR_BUTTON_COUNT; ++i) {
        const Box button = toolbarButtonBox(bar, i, 96);
        if (TOOLBAR_BUTTONS[i].action == ToolbarAction::ChooseColour) {
            EXPECT_EQ(at(centre(button)), pixelOf(PALETTE[TOOLBAR_BUTTONS[i].value])) << "swatch " << i;
            continue;
        }
        std::vector<unsigned> face;
        const unsigned background = at(Point{button.left, button.top});
        int drawn = 0;
        for (int y = button.top; y < button.bottom; ++y)
            for (int x = button.left; x < button.right; ++x) {
                face.push_back(at(Point{x, y}));
                if (at(Point{x, y}) != background) ++drawn;
            }
        EXPECT_GT(drawn, 8) << "button " << i << " shows no picture";
        for (const auto& other : faces) EXPECT_NE(face, other) << "button " << i << " looks like another";
        faces.push_back(face);
    }
    // The chosen tool stands out; the redo that cannot be done is dimmed.
    const Box arrow = toolbarButtonBox(bar, 2, 96), line = toolbarButtonBox(bar, 3, 96);
    EXPECT_NE(at(Point{arrow.left + 1, arrow.top + 1}), at(Point{line.left + 1, line.top + 1}));
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            if (!bar.contains(Point{x, y})) {
                ASSERT_EQ(at(Point{x, y}), GROUND) << x << "," << y;
            }
}

TEST_F(RegionCaptureToolbarPainting, OnlyTheClippedPartIsPainted) {
    const ToolbarLook look = {Tool::None, 3, false, false, 96, RGB(0, 0, 0), 0};
    const Box clip{bar.left + 40, bar.top, bar.left + 90, bar.bottom};
    paintToolbar(target, bar, look, pictures, clip);
    GdiFlush();
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            if (!clip.contains(Point{x, y})) {
                ASSERT_EQ(at(Point{x, y}), GROUND) << x << "," << y;
            }
        }
    EXPECT_NE(at(Point{clip.left + 1, clip.top}), GROUND);
}

TEST_F(RegionCaptureToolbarPainting, AStripThatIsNotOneIsRefused) {
    ToolbarPictures other;
    EXPECT_FALSE(other.use(dib.data(), dib.size() - 1)) << "cut short";
    std::vector<char> eightBit = dib;
    reinterpret_cast<BITMAPINFOHEADER*>(eightBit.data())->biBitCount = 8;
    EXPECT_FALSE(other.use(eightBit.data(), eightBit.size()));
    EXPECT_FALSE(other.use(nullptr, 0));
}

}  // namespace
