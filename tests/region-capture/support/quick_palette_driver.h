#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include "support/input.h"
#include "support/image.h"
#include "support/waiting.h"
#include "support/window_search.h"

// The tool's quick palette, a popup menu, driven with real X input.
namespace quick_palette {

// The open popup menu, or null.
inline HWND openMenu() {
    return findTopLevelWindow([](HWND w) { return windowClass(w) == "#32768" && IsWindowVisible(w); });
}

// Presses C with the pointer at a point and waits for the menu; null when
// none came. The pointer then leaves the menu, so that no item is lit
// (a lit swatch shows in other colours), and the first swatch shows.
inline int swatchTop(HWND menu, COLORREF colour);
inline HWND openAt(POINT pointer, COLORREF first) {
    if (!moveMouseTo(pointer, Input::X)) return nullptr;
    xdotool("key c");
    HWND menu = nullptr;
    waitUntil([&] { return (menu = openMenu()) != nullptr; });
    if (!menu) return nullptr;
    RECT box = {};
    GetWindowRect(menu, &box);
    moveMouseTo(POINT{box.left > 40 ? box.left - 30 : box.right + 30, (box.top + box.bottom) / 2}, Input::X);
    waitUntil([&] { return swatchTop(menu, first) >= 0; });
    return menu;
}

inline bool waitUntilClosed() {
    return waitUntil([] { return openMenu() == nullptr; });
}

// The top of a colour's swatch, found on the screen down the middle of the
// menu; -1 when the menu shows no such colour.
inline int swatchTop(HWND menu, COLORREF colour) {
    RECT box = {};
    GetWindowRect(menu, &box);
    const int x = (box.left + box.right) / 2;
    for (int y = box.top; y < box.bottom; ++y)
        if (screenPixel(POINT{x, y}) == colour) return y;
    return -1;
}

inline void clickWithX(POINT at) {
    ASSERT_TRUE(moveMouseTo(at, Input::X));
    xdotool("click 1");
}

// Clicks a colour's swatch in the open menu.
inline void pick(HWND menu, COLORREF colour) {
    const int top = swatchTop(menu, colour);
    ASSERT_GE(top, 0) << "no swatch of colour " << std::hex << colour;
    RECT box = {};
    GetWindowRect(menu, &box);
    clickWithX(POINT{(box.left + box.right) / 2, top + 6});
}

}  // namespace quick_palette
