#pragma once
#include <windows.h>

#include <cstdint>

// A borderless topmost window of one colour (0x00RRGGBB), for screens that
// change while the tool waits, and for white under the magnifier.
class SolidWindow {
public:
    SolidWindow(RECT place, uint32_t colour);
    ~SolidWindow();
    SolidWindow(const SolidWindow&) = delete;
    SolidWindow& operator=(const SolidWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Waits until the screen shows the colour over the whole place.
    bool waitUntilShown() const;

private:
    RECT place_;
    uint32_t colour_;
    HBRUSH brush_;
    HWND hwnd_;
};
