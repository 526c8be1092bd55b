#pragma once
#include <windows.h>

#include <string>

#include "capture_session.h"

// The tool's standard Save dialog, worked as a user works it.
struct SaveDialog {
    HWND dialog = nullptr;
    HWND nameBox = nullptr;  // the file name box, once the dialog has offered a name in it
    bool ready() const { return dialog && nameBox; }
};

// Presses Ctrl+S over the overlay and waits for the dialog's offered name.
SaveDialog openSaveDialog(const CaptureSession& session);
// Picks a file type from the list (0 PNG, 1 JPEG, 2 BMP), notifying as a choice in the list does.
void chooseFileType(HWND dialog, int index);
// Types the path into the name box and presses Save.
void saveAs(const SaveDialog& dialog, const std::wstring& path);
