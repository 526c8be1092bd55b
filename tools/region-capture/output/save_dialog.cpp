#include "output/save_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include "base/dialog_place.h"
#include "output/image_format.h"
#include "output/output_name.h"
#include "output/known_folder.h"
#include "base/texts.h"
#include "win32/entry_point.h"
#include "win32/handles.h"

namespace {

using GetSaveFileNameFn = BOOL(WINAPI*)(OPENFILENAMEW*);

// Room for any path the system takes (32,767 characters).
constexpr DWORD PATH_ROOM = 32768;

// Moves the dialog over the box that lCustData points to, once it has its size.
UINT_PTR CALLBACK placeOverBox(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<const OPENFILENAMEW*>(lParam)->lCustData);
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != CDN_INITDONE) return 0;
    if (const auto* over = reinterpret_cast<const RECT*>(GetWindowLongPtrW(child, GWLP_USERDATA)))
        placeDialogOver(GetParent(child), *over);
    return 0;
}

const ImageFormat FILTER_FORMATS[] = {ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Bmp};

}  // namespace

WideText askSavePath(HWND owner, const RECT* over) {
    WideText chosen;
    // comdlg32 is loaded only when the user saves, as shell32 is.
    Library comdlg32(LoadLibraryW(L"comdlg32.dll"));
    const auto getSaveFileName = entryPoint<GetSaveFileNameFn>(comdlg32.get(), "GetSaveFileNameW");
    HeapMemory pathMemory(HeapAlloc(GetProcessHeap(), 0, PATH_ROOM * sizeof(wchar_t)));
    auto* path = static_cast<wchar_t*>(pathMemory.get());
    if (!getSaveFileName || !path) return chosen;
    wchar_t folder[MAX_PATH];
    knownFolder(CSIDL_MYPICTURES, folder);
    SYSTEMTIME now;
    GetLocalTime(&now);
    defaultFileName(path, texts().defaultNamePrefix, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                    now.wSecond);

    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = texts().saveFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = PATH_ROOM;
    dialog.lpstrInitialDir = folder[0] ? folder : nullptr;
    // A name typed without an extension gets the chosen type's from the dialog itself.
    dialog.lpstrDefExt = L"png";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (over) {
        dialog.Flags |= OFN_ENABLEHOOK | OFN_ENABLESIZING;
        dialog.lpfnHook = placeOverBox;
        dialog.lCustData = reinterpret_cast<LPARAM>(over);
    }
    if (getSaveFileName(&dialog)) {
        chosen.append(path);
        // A name with an extension of another kind ("shot.v2") gets the chosen type's after it.
        if (formatForPath(path) == ImageFormat::Unknown) {
            const DWORD index = dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= 3 ? dialog.nFilterIndex : 1;
            chosen.append(extensionOf(FILTER_FORMATS[index - 1]));
            const WideText question = formatText(texts().replaceQuestion, {chosen.text()});
            if (GetFileAttributesW(chosen.text()) != INVALID_FILE_ATTRIBUTES &&
                MessageBoxW(owner, question.text(), texts().title, MB_YESNO | MB_ICONWARNING) != IDYES)
                chosen = WideText();
        }
    }
    return chosen;
}
