#include "edit/input_method.h"

#include <imm.h>

#include "base/entry_point.h"

namespace {
using GetContextFn = HIMC(WINAPI*)(HWND);
using SetCompositionWindowFn = BOOL(WINAPI*)(HIMC, LPCOMPOSITIONFORM);
using ReleaseContextFn = BOOL(WINAPI*)(HWND, HIMC);
}  // namespace

void placeInputMethodWindow(HWND window, Point place) {
    // Looked up once; imm32 stays loaded for the life of the process.
    static bool looked = false;
    static GetContextFn getContext = nullptr;
    static SetCompositionWindowFn setWindow = nullptr;
    static ReleaseContextFn release = nullptr;
    if (!looked) {
        looked = true;
        const HMODULE imm = LoadLibraryW(L"imm32.dll");
        getContext = entryPoint<GetContextFn>(imm, "ImmGetContext");
        setWindow = entryPoint<SetCompositionWindowFn>(imm, "ImmSetCompositionWindow");
        release = entryPoint<ReleaseContextFn>(imm, "ImmReleaseContext");
    }
    if (!getContext || !setWindow || !release) return;
    const HIMC context = getContext(window);
    if (!context) return;
    COMPOSITIONFORM form = {};
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{place.x, place.y};
    setWindow(context, &form);
    release(window, context);
}
