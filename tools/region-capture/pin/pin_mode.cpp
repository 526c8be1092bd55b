#include "pin/pin_mode.h"

#include "pin/pin_handover.h"

bool runPinMode(HANDLE section, const PinCommands& commands) {
    Picture picture;
    Point place{0, 0};
    UniqueHandle owned(section);
    if (!readPinSection(owned.get(), picture, place)) return false;
    owned.reset();  // the pixels are ours now: the section can go
    PinWindow pin(picture, commands);
    if (!pin.show(place)) return false;
    PinWindow::runUntilAllClosed();
    return true;
}
