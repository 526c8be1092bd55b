#include "capture_session.h"

#include "support/files.h"
#include "support/launcher.h"
#include "support/waiting.h"
#include "support/x_focus.h"

namespace {

StartOptions asTheLauncherStartsIt(HANDLE output) {
    StartOptions options;
    options.output = output;
    options.program = binPath("region-capture.exe");
    options.directory = binFolder();
    options.minimised = true;
    return options;
}

}  // namespace

CaptureSession::CaptureSession(const std::string& arguments, HANDLE output)
    : ChildProcess(arguments.empty() ? std::string(TOOL_PATH) : TOOL_PATH + (" " + arguments),
                   asTheLauncherStartsIt(output)) {}

bool CaptureSession::overlayHasKeyboard() const { return overlay_ && GetForegroundWindow() == overlay_; }

HWND CaptureSession::waitForOverlay() {
    waitUntil([&] {
        overlay_ = visibleWindow("ZelvikRegionOverlay");
        return (overlay_ && GetForegroundWindow() == overlay_) || !running();
    }, 20000);
    // Wine may call a window foreground before the window manager has given
    // it the X focus; a key sent in between can go astray.
    if (!overlayHasKeyboard() || !waitForXFocus(overlay_)) return nullptr;
    // The tool reads input only once it is waiting for messages, and reads
    // the X focus's arrival there too: Wine then sets its keys to what X says
    // is down, which would let go of a Shift or Ctrl the test pressed before.
    DWORD_PTR ignored;
    SendMessageTimeoutA(overlay_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
    return overlay_;
}

HWND CaptureSession::waitForMessageBox(DWORD deadlineMs) const {
    HWND box = nullptr;
    waitUntil([&] { return (box = visibleWindow("#32770")) != nullptr; }, deadlineMs);
    return box;
}
