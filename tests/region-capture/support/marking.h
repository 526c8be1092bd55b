#pragma once
#include <windows.h>

#include <algorithm>
#include <string>

#include "test_images.h"

#include "edit/editor.h"

// What the tests of marking up share: the selection they start with, the
// picture a rectangle mark makes, and text as an input method commits it.

namespace marking {

constexpr uint32_t RED = 0xFF0000;
// In screen pixels, over the pattern window.
constexpr RECT SELECTION = {250, 200, 450, 350};

inline std::string regionArgument(const RECT& box) {
    return "--region " + std::to_string(box.left) + "," + std::to_string(box.top) + "," +
           std::to_string(box.right - box.left) + "," + std::to_string(box.bottom - box.top);
}

// A rectangle as the tool draws it into a picture whose top-left is origin:
// its edges, width thick, inside the box from one pressed pixel to the other.
inline void paintRectangle(Image& image, POINT from, POINT to, int width = START_WIDTH,
                           POINT origin = {SELECTION.left, SELECTION.top}, uint32_t colour = RED) {
    const RECT box = {std::min(from.x, to.x) - origin.x, std::min(from.y, to.y) - origin.y,
                      std::max(from.x, to.x) + 1 - origin.x, std::max(from.y, to.y) + 1 - origin.y};
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const bool edge = x < box.left + width || x >= box.right - width || y < box.top + width ||
                              y >= box.bottom - width;
            if (edge) image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
        }
}

// Text as an input method commits it: characters, not keys.
inline void typeCharacters(const wchar_t* text) {
    for (; *text; ++text) {
        INPUT input[2] = {};
        for (INPUT& i : input) {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = *text;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof input[0]);
    }
}

}  // namespace marking
