#include "save_dialog_driver.h"

#include "support/input.h"
#include "support/waiting.h"
#include "support/window_search.h"

namespace {

constexpr int NAME_BOXES[] = {0x47C, 0x480};  // cmb13 on Windows, edt1 on Wine
constexpr int FILE_TYPE_BOX = 0x470;          // cmb1

}  // namespace

SaveDialog openSaveDialog(const CaptureSession& session) {
    SaveDialog opened;
    pressChord(VK_CONTROL, 'S', Input::Wine);
    opened.dialog = session.waitForMessageBox();
    if (!opened.dialog) return opened;
    waitUntil([&] {
        for (int id : NAME_BOXES) {
            const HWND box = GetDlgItem(opened.dialog, id);
            if (box && IsWindowVisible(box) && !askWindowText(box).empty()) return (opened.nameBox = box) != nullptr;
        }
        return false;
    });
    return opened;
}

void chooseFileType(HWND dialog, int index) {
    const HWND typeBox = GetDlgItem(dialog, FILE_TYPE_BOX);
    SendMessageW(typeBox, CB_SETCURSEL, index, 0);
    // The selection changes, then is confirmed.
    for (WORD notification : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FILE_TYPE_BOX, notification), reinterpret_cast<LPARAM>(typeBox));
}

void saveAs(const SaveDialog& dialog, const std::wstring& path) {
    SetWindowTextW(dialog.nameBox, path.c_str());
    PostMessageW(dialog.dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog.dialog, IDOK)));
}
