#pragma once
#include <windows.h>

// Waits for a condition with a deadline; true when it held in time.
template <typename Condition>
bool waitUntil(Condition condition, DWORD deadlineMs = 10000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > deadlineMs) return false;
        Sleep(10);
    }
    return true;
}

// Processes this thread's pending messages.
void pumpMessages();
