#pragma once
#include "base/wide_text.h"

enum class NameVerdict { Fine, UnknownExtension, Device, Invalid };

// Whether a name given for saving can be a picture file: its extension
// names an image format, it is no device (NUL, CON, COM1, LPT1.png …,
// which would swallow the picture or send it to a port) and holds nothing
// a file name cannot (wildcards, a stream's colon, control characters).
NameVerdict checkOutputName(const wchar_t* path);

// The \\?\ form of a full path, which the W functions take beyond MAX_PATH:
// C:\x becomes \\?\C:\x and \\server\share\x becomes \\?\UNC\server\share\x;
// a path already in that form stays as it is.
WideText extendedLengthPath(const wchar_t* fullPath);

// The name the Save dialog offers for a capture taken at the given local
// time, e.g. "截图_20240131_235959.png"; name holds at least 64 characters.
void defaultFileName(wchar_t* name, const wchar_t* prefix, int year, int month, int day, int hour, int minute,
                     int second);
