#pragma once
#include <windows.h>

#include "base/picture.h"

enum class CopyResult { Copied, Busy, Failed };

// Puts the box on the clipboard as CF_DIB and as the registered "PNG"
// format, with owner (one of our windows) as the clipboard's owner. While
// another program holds the clipboard open, tries again for about a second.
CopyResult copyToClipboard(HWND owner, const Picture& picture, const Box& box);
// Puts a text on the clipboard as CF_UNICODETEXT, just as patiently.
CopyResult copyTextToClipboard(HWND owner, const wchar_t* text);
// Says why nothing was copied, in a message box over owner (a busy
// clipboard can be tried again; a failure cannot); true when it was copied.
bool reportCopy(HWND owner, CopyResult result);
