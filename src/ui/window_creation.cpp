#include "ui/window_creation.h"

#include <cassert>

#include "ui/control_painting.h"
#include "ui/pictures.h"
#include "ui/stacking.h"
#include "ui/window_layer_state.h"
#include "ui/window_procedures.h"
#include "win32/window_proc.h"

namespace {

const char CONTROL_CLASS[] = "ZelvikControl";
constexpr int FIRST_CONTROL_ID = 100;
constexpr int CONTROL_ID_STEP = 10;

HINSTANCE module() { return GetModuleHandleA(nullptr); }

bool isSystemButton(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::RadioButton;
}

bool registerClasses() {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = module();
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));

    WNDCLASSA existing;
    if (!GetClassInfoA(module(), windowLayer().description->className, &existing)) {
        windowClass.lpfnWndProc = mainWindowProc;
        windowClass.lpszClassName = windowLayer().description->className;
        if (!RegisterClassA(&windowClass)) return false;
    }
    if (!GetClassInfoA(module(), CONTROL_CLASS, &existing)) {
        windowClass.lpfnWndProc = controlProc;
        windowClass.lpszClassName = CONTROL_CLASS;
        if (!RegisterClassA(&windowClass)) return false;
    }
    return true;
}

DWORD kindStyle(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox: return BS_GROUPBOX | BS_LEFT;
    case ControlKind::RadioButton: return BS_AUTORADIOBUTTON | BS_LEFT | BS_VCENTER | BS_MULTILINE;
    default: return 0;
    }
}

bool createControl(ControlInstance& control, int id) {
    MainWindowState& layer = windowLayer();
    const ControlDescription& description = *control.description;
    const bool system = isSystemButton(description.kind);
    const DWORD exStyle = description.kind == ControlKind::TransparentLabel ? WS_EX_TRANSPARENT : 0;
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kindStyle(description.kind) |
                        (description.enabled ? 0 : WS_DISABLED);
    control.hwnd = CreateWindowExA(exStyle, system ? "BUTTON" : CONTROL_CLASS,
                                   description.text ? description.text : "", style,
                                   description.place.x, description.place.y, description.size.cx,
                                   description.size.cy, layer.hwnd,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), module(),
                                   nullptr);
    if (control.hwnd == nullptr) return false;

    for (int i = 0; i < 3; ++i)
        if (description.kind == ControlKind::PictureButton && description.pictures[i])
            control.pictures[i] = loadBitmapPicture(description.pictures[i]);
    if (description.kind == ControlKind::PictureBox && description.pictures[0])
        control.icon = loadIconImage(description.pictures[0], 16);

    if (system) {
        control.systemProc = replaceWindowProc(control.hwnd, systemButtonProc);
        if (description.font) control.font = createDescribedFont(*description.font);
        const HFONT font = control.font ? control.font.get()
                                        : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        SendMessageA(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        if (description.kind == ControlKind::RadioButton)
            SendMessageA(control.hwnd, BM_SETCHECK, description.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return true;
}

// Takes off the caption that the system gives every overlapped window.
void removeCaption(HWND hwnd, POINT start, SIZE size) {
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    SetWindowLongPtrA(hwnd, GWL_STYLE,
                      style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer;
    GetWindowRect(hwnd, &outer);
    if (outer.right - outer.left != size.cx || outer.bottom - outer.top != size.cy)
        MoveWindow(hwnd, start.x, start.y, size.cx, size.cy, TRUE);
}

}  // namespace

bool createMainWindow(const WindowDescription& description) {
    MainWindowState& layer = windowLayer();
    layer.description = &description;
    layer.windowPosition = description.windowPosition;
    if (!registerClasses()) return false;

    // Centred on the primary screen's full size, taskbar included.
    const POINT start = {(GetSystemMetrics(SM_CXSCREEN) - description.size.cx) / 2,
                         (GetSystemMetrics(SM_CYSCREEN) - description.size.cy) / 2};
    layer.hwnd = CreateWindowExA(0, description.className, description.title,
                                 WS_OVERLAPPED | WS_CLIPCHILDREN, start.x, start.y,
                                 description.size.cx, description.size.cy, nullptr, nullptr,
                                 module(), nullptr);
    if (layer.hwnd == nullptr) return false;
    removeCaption(layer.hwnd, start, description.size);

    if (description.icon) {
        layer.bigIcon = loadIconImage(description.icon, 32);
        layer.smallIcon = loadIconImage(description.icon, 16);
        SendMessageA(layer.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(layer.bigIcon.get()));
        SendMessageA(layer.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(layer.smallIcon.get()));
    }
    SendMessageA(layer.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);

    // Created in reverse order, identifiers 100, 110, ... in creation order.
    assert(description.controlCount <= MAX_CONTROLS && "the layer keeps MAX_CONTROLS controls at most");
    layer.controlCount = description.controlCount;
    for (int i = 0; i < description.controlCount; ++i) layer.controls[i].description = &description.controls[i];
    int id = FIRST_CONTROL_ID;
    for (int i = description.controlCount - 1; i >= 0; --i, id += CONTROL_ID_STEP)
        if (!createControl(layer.controls[i], id)) return false;  // fatal to the caller

    for (ControlInstance& control : layer)
        if (control.description->container >= 0)
            SetParent(control.hwnd, layer.controls[control.description->container].hwnd);

    int anchors[MAX_CONTROLS];
    stackingAnchors(description, anchors);
    for (int i = 0; i < description.controlCount; ++i)
        SetWindowPos(layer.controls[i].hwnd, anchors[i] < 0 ? HWND_TOP : layer.controls[anchors[i]].hwnd,
                     0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);

    for (ControlInstance& control : layer)
        ShowWindow(control.hwnd, control.description->visible ? SW_SHOWNA : SW_HIDE);
    return true;
}
