#pragma once

enum class ImageFormat { Unknown, Png, Jpeg, Bmp };

// The format a file name's extension asks for (case does not matter):
// .png, .jpg or .jpeg, .bmp.
ImageFormat formatForPath(const wchar_t* path);
// The extension written for a format, with its dot.
const wchar_t* extensionOf(ImageFormat format);

// A file name for a capture taken at the given local time, e.g.
// "截图_20240131_235959.png"; name holds at least 64 characters.
void defaultFileName(wchar_t* name, const wchar_t* prefix, int year, int month, int day, int hour, int minute,
                     int second);
