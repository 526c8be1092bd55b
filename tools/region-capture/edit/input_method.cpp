#include "edit/input_method.h"

#include <imm.h>

#include "win32/entry_point.h"

namespace {
using GetContextFn = HIMC(WINAPI*)(HWND);
using SetCompositionWindowFn = BOOL(WINAPI*)(HIMC, LPCOMPOSITIONFORM);
using ReleaseContextFn = BOOL(WINAPI*)(HWND, HIMC);
using AssociateContextExFn = BOOL(WINAPI*)(HWND, HIMC, DWORD);

// imm32, loaded on first use, stays for the life of the process.
constexpr wchar_t IMM[] = L"imm32.dll";
LateEntryPoint<GetContextFn> getContext;
LateEntryPoint<SetCompositionWindowFn> setWindow;
LateEntryPoint<ReleaseContextFn> releaseContext;
LateEntryPoint<AssociateContextExFn> associateContext;
}  // namespace

void placeInputMethodWindow(HWND window, Point place) {
    const auto get = getContext.get(IMM, "ImmGetContext");
    const auto set = setWindow.get(IMM, "ImmSetCompositionWindow");
    const auto release = releaseContext.get(IMM, "ImmReleaseContext");
    if (!get || !set || !release) return;
    const HIMC context = get(window);
    if (!context) return;
    COMPOSITIONFORM form = {};
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{place.x, place.y};
    set(context, &form);
    release(window, context);
}

void allowInputMethod(HWND window, bool allow) {
    // No context: the keys reach the window as they are. IACE_DEFAULT gives
    // the window its thread's default context back.
    if (const auto associate = associateContext.get(IMM, "ImmAssociateContextEx"))
        associate(window, nullptr, allow ? IACE_DEFAULT : 0);
}
