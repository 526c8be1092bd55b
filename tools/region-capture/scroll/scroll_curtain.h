#pragma once
#include <windows.h>

#include "base/geometry.h"
#include "base/picture.h"
#include "win32/gdi.h"

// While a long capture runs: the screen around its region covered by the
// screen as it was when the user chose (dimmed, as the overlay showed it),
// with a frame just outside the region. Nothing of it is in the region; a
// click anywhere else meets a window of this thread, which the capture
// sees as a stop even where the system would not tell it of a click on
// another program (the desktop under Wine). It never takes the keyboard.
class ScrollCurtain {
public:
    // shown: the virtual screen (screen) as the curtain shows it.
    ScrollCurtain(const Box& region, const Box& screen, const Picture& shown);
    ~ScrollCurtain() { close(); }
    ScrollCurtain(const ScrollCurtain&) = delete;
    ScrollCurtain& operator=(const ScrollCurtain&) = delete;

    // Takes it off the screen.
    void close();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint(HWND piece) const;

    Box region_, screen_;
    const Picture& shown_;
    HWND pieces_[4] = {};
    UniqueBrush frame_;
};

// into (of the same size) as from with every channel halved, as the
// overlay dims the screen.
void dimPicture(const Picture& from, Picture& into);
