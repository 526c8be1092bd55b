#include "edit/colour_dialog.h"

#include <commdlg.h>

#include "base/dialog_place.h"
#include "win32/entry_point.h"
#include "win32/handles.h"

namespace {
using ChooseColorFn = BOOL(WINAPI*)(CHOOSECOLORW*);

// Moves the dialog over the box that lCustData points to.
UINT_PTR CALLBACK placeOverBox(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        placeDialogOver(dialog, *reinterpret_cast<const RECT*>(reinterpret_cast<const CHOOSECOLORW*>(lParam)->lCustData));
    return 0;
}
}  // namespace

bool askColour(HWND owner, const RECT& over, COLORREF& colour, COLORREF* custom) {
    // comdlg32 is loaded only when asked for, as for saving.
    Library comdlg32(LoadLibraryW(L"comdlg32.dll"));
    const auto chooseColor = entryPoint<ChooseColorFn>(comdlg32.get(), "ChooseColorW");
    if (!chooseColor) return false;
    CHOOSECOLORW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.rgbResult = colour;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR | CC_ENABLEHOOK;
    dialog.lpfnHook = placeOverBox;
    dialog.lCustData = reinterpret_cast<LPARAM>(&over);
    if (!chooseColor(&dialog)) return false;
    colour = dialog.rgbResult & 0xFFFFFF;
    return true;
}
