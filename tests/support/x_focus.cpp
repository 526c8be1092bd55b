#include "support/x_focus.h"

#include <cstdlib>
#include <string>

#include "support/files.h"
#include "support/input.h"
#include "support/waiting.h"

unsigned long xFocus() {
    // xdotool writes into a file of its own, renamed when whole, that the Wine side reads.
    const std::string unixPath = "/tmp/zelvik-x-focus-" + std::to_string(GetCurrentProcessId());
    const std::string windowsPath = "Z:" + unixPath;
    DeleteFileA(windowsPath.c_str());
    const std::string xdotoolProgram = std::string(ZELVIK_XDOTOOL).substr(2);  // without "Z:"
    runUnixProgram("Z:/bin/sh", "-c \"" + xdotoolProgram + " getwindowfocus > " + unixPath + ".part && mv " +
                                    unixPath + ".part " + unixPath + "\"");
    std::string text;
    waitUntil([&] { return !(text = readWholeFile(windowsPath)).empty(); }, 5000);
    DeleteFileA(windowsPath.c_str());
    return strtoul(text.c_str(), nullptr, 10);
}

unsigned long xWindowOf(HWND window) {
    return static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetPropA(window, "__wine_x11_whole_window")));
}

bool waitForXFocus(HWND window, unsigned long* focused) {
    const unsigned long wanted = xWindowOf(window);
    unsigned long seen = 0;
    const bool has = wanted && waitUntil([&] { return (seen = xFocus()) == wanted; });
    if (focused) *focused = seen;
    return has;
}
