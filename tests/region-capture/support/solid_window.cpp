#include "solid_window.h"

#include "support/handles.h"
#include "support/waiting.h"

SolidWindow::SolidWindow(RECT place, uint32_t colour)
    : place_(place),
      colour_(colour),
      brush_(CreateSolidBrush(RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF))) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = brush_;
    // One class per colour: the brush belongs to the class.
    char className[32];
    wsprintfA(className, "RegionCaptureSolid%06X", colour);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST, className, "solid", WS_POPUP | WS_VISIBLE, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(hwnd_);
    pumpMessages();
}

SolidWindow::~SolidWindow() {
    DestroyWindow(hwnd_);
    pumpMessages();
    DeleteObject(brush_);
}

bool SolidWindow::waitUntilShown() const {
    const HDC screen = GetDC(nullptr);
    const POINT probes[] = {{place_.left, place_.top},
                            {place_.right - 1, place_.top},
                            {place_.left, place_.bottom - 1},
                            {place_.right - 1, place_.bottom - 1},
                            {(place_.left + place_.right) / 2, (place_.top + place_.bottom) / 2}};
    const bool shown = waitUntil([&] {
        pumpMessages();
        for (const POINT& p : probes) {
            const COLORREF c = GetPixel(screen, p.x, p.y);
            if (static_cast<uint32_t>((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c)) != colour_) return false;
        }
        return true;
    });
    ReleaseDC(nullptr, screen);
    return shown;
}
