#include "output/whole_picture.h"

#include "base/texts.h"
#include "output/clipboard.h"
#include "output/save_dialog.h"
#include "output/saving.h"

bool copyWholePicture(HWND owner, const Picture& picture) {
    return reportCopy(owner, copyToClipboard(owner, picture, Box{0, 0, picture.width(), picture.height()}));
}

bool saveWholePicture(HWND owner, const Picture& picture, int jpegQuality) {
    // The dialog opens over the window that shows the picture.
    RECT shown;
    const WideText path = askSavePath(owner, GetWindowRect(owner, &shown) ? &shown : nullptr);
    if (!path.length()) return false;
    const DWORD error = savePicture(picture, Box{0, 0, picture.width(), picture.height()}, path.text(), jpegQuality);
    if (error) MessageBoxW(owner, saveFailureText(path.text(), error).text(), texts().title, MB_OK | MB_ICONERROR);
    return !error;
}
