#include "platform/notice.h"

#include <windows.h>

#include "win32/handles.h"

namespace {

struct Notice {
    const char* text;
    const char* title;
};

DWORD WINAPI showNoticeBox(void* parameter) {
    const Notice* notice = static_cast<const Notice*>(parameter);
    MessageBoxA(nullptr, notice->text, notice->title, MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
    return 0;
}

}  // namespace

void showNotice(const char* text, const char* title) {
    Notice notice = {text, title};
    // The launcher has given the foreground up (it minimised itself).
    AllowSetForegroundWindow(ASFW_ANY);
    UniqueHandle thread(CreateThread(nullptr, 0, showNoticeBox, &notice, 0, nullptr));
    if (thread.valid()) WaitForSingleObject(thread.get(), INFINITE);
}
