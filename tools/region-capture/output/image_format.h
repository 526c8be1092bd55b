#pragma once

enum class ImageFormat { Unknown, Png, Jpeg, Bmp };

// The format a file name's extension asks for (case does not matter):
// .png, .jpg or .jpeg, .bmp.
ImageFormat formatForPath(const wchar_t* path);
// The extension written for a format, with its dot.
const wchar_t* extensionOf(ImageFormat format);

