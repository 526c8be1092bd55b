// Compiled by entry_point_test.sh, never linked: one run-time lookup whose
// pointer type has the calling convention CONVENTION (given on the command
// line, empty for none).
#include "win32/entry_point.h"

using TickCountFn = DWORD(CONVENTION*)(void);

TickCountFn lookUpTickCount() { return entryPoint<TickCountFn>(GetModuleHandleA("kernel32.dll"), "GetTickCount"); }
