#pragma once
#include <windows.h>

#include <string>

#include "support/handles.h"
#include "support/image.h"

// Pictures that the tool leaves on the clipboard or in files, read back.

// A packed DIB (header, optional masks, rows), as CF_DIB and BMP files hold it.
Image imageFromDib(const void* data, size_t size);
// The clipboard's CF_DIB; invalid when there is none.
Image clipboardDib();
bool clipboardHasFormat(const char* registeredName);
// Reads a PNG, JPEG or BMP file through GDI+.
Image imageFromFile(const std::string& path);
// Reads a BMP file with our own DIB reader, so that no decoder can round the pixels.
Image imageFromBmpFile(const std::string& path);
// The same from a BMP file's bytes, read by our own reader: an empty image when they are no BMP.
Image imageFromBmpBytes(const std::string& bytes);

std::string clipboardText();
bool setClipboardText(const std::string& text);

// A hidden window of the test's own, to own the clipboard while it is open.
class ClipboardWindow {
public:
    ClipboardWindow();
    HWND hwnd() const { return window_.get(); }

private:
    UniqueWindow window_;
};
