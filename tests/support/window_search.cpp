#include "support/window_search.h"

namespace {

struct Search {
    const std::function<bool(HWND)>* match;
    HWND found;
};

BOOL CALLBACK askMatch(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    if (!(*search->match)(window)) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND findTopLevelWindow(const std::function<bool(HWND)>& match, HDESK desktop) {
    Search search = {&match, nullptr};
    if (desktop)
        EnumDesktopWindows(desktop, askMatch, reinterpret_cast<LPARAM>(&search));
    else
        EnumWindows(askMatch, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DWORD windowProcessId(HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner;
}

std::string windowClass(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string windowText(HWND window) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string askWindowText(HWND window) {
    char text[1024] = "";
    DWORD_PTR ignored;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &ignored);
    return text;
}
