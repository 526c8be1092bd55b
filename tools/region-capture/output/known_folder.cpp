#include "output/known_folder.h"

#include "win32/entry_point.h"
#include "win32/handles.h"

bool knownFolder(int csidl, wchar_t* folder) {
    using GetFolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    folder[0] = L'\0';
    Library shell32(LoadLibraryW(L"shell32.dll"));
    const auto getFolderPath = entryPoint<GetFolderPathFn>(shell32.get(), "SHGetFolderPathW");
    if (getFolderPath && SUCCEEDED(getFolderPath(nullptr, csidl, nullptr, 0, folder))) return true;
    folder[0] = L'\0';
    return false;
}
