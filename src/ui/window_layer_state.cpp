#include "ui/window_layer_state.h"

namespace {

MainWindowState state;

}  // namespace

MainWindowState& windowLayer() { return state; }

ControlInstance* findControl(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    for (ControlInstance& control : state)
        if (control.hwnd == hwnd) return &control;
    return nullptr;
}
