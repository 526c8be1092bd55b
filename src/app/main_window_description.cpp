#include "ui/window_description.h"

#include "app/lifecycle.h"
#include "capture/trigger.h"
#include "res/resource.h"
#include "ui/control_rows.h"
#include "ui/main_window_controls.h"

namespace {

const FontDescription TAHOMA_12 = {"Tahoma", -12};
const FontDescription TAHOMA_14 = {"Tahoma", -14};
const FontDescription SONG_16 = {"宋体", -16};

const Gradient HEADER_GRADIENT = {3, {RGB(86, 197, 243), RGB(50, 185, 239), RGB(31, 178, 239)}};

constexpr Colour BLACK = rgbColour(0, 0, 0);
constexpr Colour WHITE = rgbColour(255, 255, 255);

// Indices of the containers in the table below; the checks after it
// refuse a reordering that leaves them pointing at another control.
constexpr int GROUP_BOX = 9;
constexpr int SHAPE_BOX = 11;
constexpr int MAIN = -1;

constexpr bool sameName(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The order decides which control covers which: earlier ones lie on top.
constexpr ControlDescription controls[] = {
    pictureButton("图形按钮_最小化", MAIN, {212, 0}, {26, 19}, IDB_MINIMISE_NORMAL, IDB_MINIMISE_HOVER,
                  IDB_MINIMISE_PRESSED, onMinimiseClicked),
    pictureBox("图片框1", MAIN, {8, 8}, {16, 16}, IDI_APP, rgbColour(50, 187, 239)),
    transparentLabel("透明标签2", MAIN, {32, 8}, {176, 16}, "Zelvik专业截图1.0 卍 Zelvik 卐", &TAHOMA_12, WHITE)
        .disabled()
        .handCursor(),
    radioButton("单选框3", GROUP_BOX, {184, 16}, {70, 17}, "截取全屏", &TAHOMA_12, onFullScreenClicked),
    radioButton("单选框2", GROUP_BOX, {96, 16}, {70, 17}, "当前窗口", &TAHOMA_12, onActiveWindowClicked).checked(),
    radioButton("单选框1", GROUP_BOX, {8, 16}, {70, 17}, "任意截屏", &TAHOMA_12, onRegionToolClicked),
    pictureButton("图形按钮_关闭", MAIN, {238, 0}, {42, 19}, IDB_CLOSE_NORMAL, IDB_CLOSE_HOVER, IDB_CLOSE_PRESSED,
                  onCloseClicked),
    transparentLabel("透明标签1", SHAPE_BOX, {8, 79}, {264, 24}, "使用方法：按住F2开始/结束截屏 QQ88006688",
                     &TAHOMA_12, BLACK)
        .centred()
        .handCursor()
        .onPress(onLinkLabelPressed),
    // Never shown, and placed beyond the window's edge: F2 arrives as this
    // label's feedback event, and its caption ("正在运行" or "已经停止") is the
    // one record of the F2 toggle (capture/trigger.cpp reads and writes it).
    label("标签1", MAIN, {580, 245}, {88, 32}, "正在运行", &SONG_16, rgbColour(255, 0, 0), BUTTON_FACE)
        .centred()
        .hidden()
        .onFeedback(onHotkeyFeedback),
    groupBox("分组框1", MAIN, {7, 31}, {265, 41}, "", &TAHOMA_14),
    label("背景色上", MAIN, {1, 1}, {279, 30}, "", &TAHOMA_12, BLACK, rgbColour(84, 196, 243))
        .gradient(&HEADER_GRADIENT),
    shapeBox("外形框1", MAIN, {0, 0}, {280, 110}, rgbColour(0, 136, 255)),
};
constexpr int CONTROL_COUNT = static_cast<int>(sizeof controls / sizeof controls[0]);
static_assert(CONTROL_COUNT <= MAX_CONTROLS, "the window layer keeps MAX_CONTROLS controls at most");
static_assert(sameName(controls[GROUP_BOX].name, "分组框1") && controls[GROUP_BOX].kind == ControlKind::GroupBox,
              "GROUP_BOX is the group box's place in the table");
static_assert(sameName(controls[SHAPE_BOX].name, "外形框1") && controls[SHAPE_BOX].kind == ControlKind::ShapeBox,
              "SHAPE_BOX is the shape box's place in the table");

}  // namespace

const WindowDescription mainWindowDescription = {
    "WTWindow",
    "Zelvik专业截图1.0",
    {280, 110},
    WindowCentred,
    true,
    true,  // drag by any passive point
    true,  // Esc closes
    IDI_APP,
    controls,
    CONTROL_COUNT,
    onMainWindowCreated,
    onMainWindowWillBeDestroyed,
};
