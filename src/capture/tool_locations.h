#pragma once
#include <windows.h>

// Where the capture tool lives; also its whole command line.
extern const char CAPTURE_TOOL_PATH[];

// The user's own copy of the tool, for where CAPTURE_TOOL_PATH cannot be
// written or started: <local application data>\Zelvik\qqscr.exe.
struct UserToolLocation {
    char folder[MAX_PATH];
    char path[MAX_PATH];
    char commandLine[MAX_PATH + 2];  // the path in quotes: XP's profile folders have spaces
};

// False when the user has no local application data folder, or the path
// would be too long.
bool findUserToolLocation(UserToolLocation& location);
