#pragma once
#include <windows.h>

#include <string>

#include "support/child_process.h"

// The region-capture tool started the way the launcher starts it: command
// line beginning with the deployed path, minimised show state, the
// launcher's folder as current directory, no inherited handles; or, as a
// script starts it, with output, an inheritable handle, as its standard
// output and error.
class CaptureSession : public ChildProcess {
public:
    explicit CaptureSession(const std::string& arguments = "", HANDLE output = nullptr);

    // Waits until the overlay is shown and has the keyboard; null when it never is.
    HWND waitForOverlay();
    HWND overlay() const { return overlay_; }
    bool overlayHasKeyboard() const;
    // A message box the tool shows, or null once the deadline has passed.
    HWND waitForMessageBox(DWORD deadlineMs = 10000) const;

private:
    HWND overlay_ = nullptr;
};
