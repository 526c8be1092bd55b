#pragma once
#include <windows.h>

// A deadline as this run allows it: ZELVIK_DEADLINE_FACTOR times longer where
// the programs run emulated, thus many times slower (scripts/wine-run-emulated
// sets it); as given elsewhere.
DWORD stretchedDeadline(DWORD deadlineMs);

// Waits for a condition with a deadline; true when it held in time.
template <typename Condition>
bool waitUntil(Condition condition, DWORD deadlineMs = 10000) {
    const DWORD start = GetTickCount();
    const DWORD deadline = stretchedDeadline(deadlineMs);
    while (!condition()) {
        if (GetTickCount() - start > deadline) return false;
        Sleep(10);
    }
    return true;
}

// Processes this thread's pending messages.
void pumpMessages();
