#include "x_pointer.h"

#include <string>

#include "support/waiting.h"

bool xMovePointerTo(POINT screen) {
    // Wine starts a Unix program like any other, but cannot wait for its end:
    // the pointer's arrival is the condition instead.
    std::string commandLine = std::string(ZELVIK_XDOTOOL) + " mousemove " + std::to_string(screen.x) + " " +
                              std::to_string(screen.y);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return waitUntil([&] {
        POINT at;
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
    }, 5000);
}
