#pragma once
#include <windows.h>

// Tells the user or the calling script why something failed: on standard
// error when the tool has one or a console to attach to; otherwise in a
// message box over owner, unless boxAllowed is false (with --out no box
// may wait for a click in a script).
void reportProblem(const wchar_t* text, bool boxAllowed, HWND owner = nullptr);

// The options and exit codes: on standard output, or in a message box.
void showUsage();
