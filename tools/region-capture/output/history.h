#pragma once
#include <windows.h>

#include "base/picture.h"
#include "output/history_entries.h"

// The history: every picture that leaves the tool, kept as a BMP file in
// %LOCALAPPDATA%\Zelvik\history (names and bound in history_entries.h),
// written by the safe replace of every save. Nothing about it ever stops a
// capture: a folder that cannot be made or written, or a full disk, leaves
// the picture unkept and says nothing.

// A path in the history's folder: the folder, then an entry's name.
struct HistoryPath {
    wchar_t text[MAX_PATH + 32 + HISTORY_NAME_ROOM];
    wchar_t* name;
};
// The folder into path, made where it is missing; false where the shell
// names none.
bool historyFolder(HistoryPath& path);
// Room for the bound's entries and the one found next.
using HistoryList = HistoryEntry[HISTORY_MAX_ENTRIES + 1];
// The entries of the history in path's folder (historyFolder) into list;
// returns how many. The oldest entries beyond the bound are removed on the
// way; foreign files are left out, and left alone.
int listHistory(HistoryPath& path, HistoryList& list);
// The history's folder into path and its entries into list, newest first;
// returns how many (none where the shell names no folder).
int sortedHistory(HistoryPath& path, HistoryList& list);
// The entry's picture at path whole into picture; false when it is damaged or gone.
bool readHistoryPicture(const wchar_t* path, Picture& picture);

// --no-history: this process keeps nothing.
void turnHistoryOff();
// Keeps the box of the picture, which lay at region on the screen, then
// removes the oldest entries beyond the bound. Called once the picture has
// reached the user, so that it never slows the capture.
void keepInHistory(const Picture& picture, const Box& box, const Box& region);
// The newest entry that reads whole, into picture; each damaged entry on
// the way is skipped and its path given to damaged. False when none reads.
bool loadNewestFromHistory(Picture& picture, void (*damaged)(const wchar_t* path));
