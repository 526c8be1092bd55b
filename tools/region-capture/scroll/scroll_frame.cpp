#include "scroll/scroll_frame.h"

namespace {
const wchar_t FRAME_CLASS[] = L"ZelvikScrollFrame";
constexpr int THICKNESS = 2;
constexpr COLORREF FRAME_COLOUR = RGB(0, 120, 215);
}  // namespace

ScrollFrame::ScrollFrame(const Box& region) : brush_(CreateSolidBrush(FRAME_COLOUR)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW frameClass = {};
    frameClass.lpfnWndProc = DefWindowProcW;
    frameClass.hInstance = instance;
    frameClass.hbrBackground = brush_.get();
    frameClass.lpszClassName = FRAME_CLASS;
    RegisterClassW(&frameClass);
    const int t = THICKNESS;
    const Box strips[4] = {
        {region.left - t, region.top - t, region.right + t, region.top},
        {region.left - t, region.bottom, region.right + t, region.bottom + t},
        {region.left - t, region.top, region.left, region.bottom},
        {region.right, region.top, region.right + t, region.bottom},
    };
    // Layered and transparent: clicks go to whatever is below.
    const DWORD style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT;
    for (int i = 0; i < 4; ++i) {
        const Box& s = strips[i];
        strips_[i] = CreateWindowExW(style, FRAME_CLASS, nullptr, WS_POPUP, s.left, s.top, s.width(), s.height(),
                                     nullptr, nullptr, instance, nullptr);
        if (!strips_[i]) continue;
        SetLayeredWindowAttributes(strips_[i], 0, 255, LWA_ALPHA);
        ShowWindow(strips_[i], SW_SHOWNOACTIVATE);
    }
}

ScrollFrame::~ScrollFrame() {
    for (HWND strip : strips_)
        if (strip) DestroyWindow(strip);
    UnregisterClassW(FRAME_CLASS, GetModuleHandleW(nullptr));
}
