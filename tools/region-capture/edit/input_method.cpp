#include "edit/input_method.h"

#include <imm.h>

#include "win32/entry_point.h"

namespace {
using GetContextFn = HIMC(WINAPI*)(HWND);
using SetCompositionWindowFn = BOOL(WINAPI*)(HIMC, LPCOMPOSITIONFORM);
using ReleaseContextFn = BOOL(WINAPI*)(HWND, HIMC);
using AssociateContextExFn = BOOL(WINAPI*)(HWND, HIMC, DWORD);

// Looked up once; imm32 stays loaded for the life of the process.
struct InputMethodEntries {
    GetContextFn getContext;
    SetCompositionWindowFn setWindow;
    ReleaseContextFn release;
    AssociateContextExFn associate;
};

const InputMethodEntries& entries() {
    static InputMethodEntries found = {};
    static bool looked = false;
    if (!looked) {
        looked = true;
        const HMODULE imm = LoadLibraryW(L"imm32.dll");
        found.getContext = entryPoint<GetContextFn>(imm, "ImmGetContext");
        found.setWindow = entryPoint<SetCompositionWindowFn>(imm, "ImmSetCompositionWindow");
        found.release = entryPoint<ReleaseContextFn>(imm, "ImmReleaseContext");
        found.associate = entryPoint<AssociateContextExFn>(imm, "ImmAssociateContextEx");
    }
    return found;
}
}  // namespace

void placeInputMethodWindow(HWND window, Point place) {
    const InputMethodEntries& imm = entries();
    if (!imm.getContext || !imm.setWindow || !imm.release) return;
    const HIMC context = imm.getContext(window);
    if (!context) return;
    COMPOSITIONFORM form = {};
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{place.x, place.y};
    imm.setWindow(context, &form);
    imm.release(window, context);
}

void allowInputMethod(HWND window, bool allow) {
    // No context: the keys reach the window as they are. IACE_DEFAULT gives
    // the window its thread's default context back.
    if (const AssociateContextExFn associate = entries().associate)
        associate(window, nullptr, allow ? IACE_DEFAULT : 0);
}
