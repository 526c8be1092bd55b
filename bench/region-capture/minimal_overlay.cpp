#include <windows.h>

// The yardstick for the tool: the least a screen grabber can do. It grabs
// the virtual screen, dims it in place (each channel halved, as the tool
// dims) and shows it full-screen. A drag of the left button draws a box from
// the press to the pointer, repainting only the old and the new box's edges
// from the dimmed picture; R makes the boxes that follow red; a drag that
// starts on the last box's edge moves it. The step benchmark times these
// beside the tool's selection, rectangle mark and mark move.

namespace {

constexpr COLORREF ACCENT = RGB(0, 174, 255);

HDC pictureDc;
HBRUSH brush;
RECT box;              // the last box, right and bottom inclusive of the pointer
bool dragging, moving;
POINT pressed, boxAtPress;

// The box's edges, one pixel wide, just outside it (as the tool's border).
void edgesOf(const RECT& r, RECT* edges) {
    edges[0] = RECT{r.left - 1, r.top - 1, r.right + 1, r.top};
    edges[1] = RECT{r.left - 1, r.bottom, r.right + 1, r.bottom + 1};
    edges[2] = RECT{r.left - 1, r.top, r.left, r.bottom};
    edges[3] = RECT{r.right, r.top, r.right + 1, r.bottom};
}

void invalidateEdges(HWND window) {
    RECT edges[4];
    edgesOf(box, edges);
    for (const RECT& edge : edges) InvalidateRect(window, &edge, FALSE);
}

bool onEdge(POINT p) {
    RECT edges[4];
    edgesOf(box, edges);
    for (RECT edge : edges) {
        InflateRect(&edge, 4, 4);
        if (PtInRect(&edge, p)) return true;
    }
    return false;
}

void paint(HWND window) {
    // The update region's own rectangles, not their bounding box: a box's
    // edges far apart would otherwise copy all that lies between them.
    const HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, update, FALSE);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    struct {
        RGNDATAHEADER header;
        RECT rects[64];
    } data;
    int count = 0;
    if (GetRegionData(update, sizeof data, reinterpret_cast<RGNDATA*>(&data))) count = data.header.nCount;
    if (!count) data.rects[count++] = paint.rcPaint;
    DeleteObject(update);
    for (int i = 0; i < count; ++i) {
        const RECT& r = data.rects[i];
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, pictureDc, r.left, r.top, SRCCOPY);
    }
    if (box.right > box.left) {
        RECT edges[4];
        edgesOf(box, edges);
        for (const RECT& edge : edges) FillRect(dc, &edge, brush);
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_PAINT: paint(window); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
        SetCapture(window);
        dragging = true;
        moving = box.right > box.left && onEdge(p);
        pressed = p;
        boxAtPress = POINT{box.left, box.top};
        return 0;
    case WM_MOUSEMOVE:
        if (!dragging) return 0;
        invalidateEdges(window);
        if (moving) {
            OffsetRect(&box, boxAtPress.x + p.x - pressed.x - box.left, boxAtPress.y + p.y - pressed.y - box.top);
        } else {
            box = RECT{pressed.x < p.x ? pressed.x : p.x, pressed.y < p.y ? pressed.y : p.y,
                       (pressed.x > p.x ? pressed.x : p.x) + 1, (pressed.y > p.y ? pressed.y : p.y) + 1};
        }
        invalidateEdges(window);
        return 0;
    case WM_LBUTTONUP:
        dragging = false;
        ReleaseCapture();
        return 0;
    case WM_KEYDOWN:
        if (wParam == 'R') {
            DeleteObject(brush);
            brush = CreateSolidBrush(RGB(255, 0, 0));
        }
        if (wParam == VK_ESCAPE) DestroyWindow(window);
        return 0;
    case WM_DESTROY: PostQuitMessage(1); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    pictureDc = CreateCompatibleDC(nullptr);
    const HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ original = SelectObject(pictureDc, picture);
    const HDC screen = GetDC(nullptr);
    BitBlt(pictureDc, 0, 0, width, height, screen, x, y, SRCCOPY | CAPTUREBLT);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    unsigned* pixels = static_cast<unsigned*>(bits);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) pixels[i] = (pixels[i] >> 1) & 0x7F7F7F;
    brush = CreateSolidBrush(ACCENT);

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    windowClass.lpszClassName = "MinimalOverlay";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "MinimalOverlay", "", WS_POPUP, x, y, width,
                                       height, nullptr, nullptr, instance, nullptr);
    SetWindowPos(window, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW);
    SetForegroundWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    SelectObject(pictureDc, original);
    DeleteObject(picture);
    DeleteDC(pictureDc);
    return 1;
}
