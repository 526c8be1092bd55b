#include "base/picture.h"

// The one copy of the screen. In a file of its own so that a test program
// can stand in for the display (one that goes while a capture runs).
bool copyScreen(const Picture& picture, const Box& screenBox) {
    WindowDc screen(nullptr);
    // CAPTUREBLT takes layered windows too, as the user sees them.
    const bool copied = screen.get() && BitBlt(picture.dc(), 0, 0, screenBox.width(), screenBox.height(), screen.get(),
                                               screenBox.left, screenBox.top, SRCCOPY | CAPTUREBLT) != 0;
    GdiFlush();
    return copied;
}
