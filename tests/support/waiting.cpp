#include "support/waiting.h"

#include <cstdlib>

DWORD stretchedDeadline(DWORD deadlineMs) {
    static const unsigned long factor = [] {
        char text[16] = "";
        if (!GetEnvironmentVariableA("ZELVIK_DEADLINE_FACTOR", text, sizeof text)) return 1ul;
        const unsigned long value = std::strtoul(text, nullptr, 10);
        return value >= 1 && value <= 1000 ? value : 1ul;
    }();
    if (deadlineMs == INFINITE) return INFINITE;
    const unsigned long long stretched = static_cast<unsigned long long>(deadlineMs) * factor;
    return stretched < INFINITE ? static_cast<DWORD>(stretched) : INFINITE - 1;
}

void pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
