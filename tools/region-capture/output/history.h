#pragma once
#include <windows.h>

#include "base/picture.h"
#include "output/history_entries.h"

// The history: every picture that leaves the tool, kept as a BMP file in
// %LOCALAPPDATA%\Zelvik\history (names and bound in history_entries.h),
// written by the safe replace of every save. Nothing about it ever stops a
// capture: a folder that cannot be made or written, or a full disk, leaves
// the picture unkept and says nothing.

// --no-history: this process keeps nothing.
void turnHistoryOff();
// Keeps the box of the picture, which lay at region on the screen, then
// removes the oldest entries beyond the bound. Called once the picture has
// reached the user, so that it never slows the capture.
void keepInHistory(const Picture& picture, const Box& box, const Box& region);
// The region of the newest entry older than stamp (~0ull: the newest of
// all); stamp becomes that entry's. False when there is none.
bool historyRegionBefore(HistoryStamp& stamp, Box& region);
// The newest entry that reads whole, into picture; each damaged entry on
// the way is skipped and its path given to damaged. False when none reads.
bool loadNewestFromHistory(Picture& picture, void (*damaged)(const wchar_t* path));
