#include "edit/colour_dialog.h"

#include <commdlg.h>

#include "win32/entry_point.h"
#include "win32/handles.h"

namespace {
using ChooseColorFn = BOOL(WINAPI*)(CHOOSECOLORW*);
}  // namespace

bool askColour(HWND owner, COLORREF& colour, COLORREF* custom) {
    // comdlg32 is loaded only when asked for, as for saving.
    Library comdlg32(LoadLibraryW(L"comdlg32.dll"));
    const auto chooseColor = entryPoint<ChooseColorFn>(comdlg32.get(), "ChooseColorW");
    if (!chooseColor) return false;
    CHOOSECOLORW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.rgbResult = colour;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
    if (!chooseColor(&dialog)) return false;
    colour = dialog.rgbResult & 0xFFFFFF;
    return true;
}
