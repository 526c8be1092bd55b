#include "base/dialog_place.h"

#include "base/monitor_info.h"

void placeDialogOver(HWND dialog, const RECT& over) {
    RECT now;
    if (!GetWindowRect(dialog, &now)) return;
    const Point centre = {(over.left + over.right) / 2, (over.top + over.bottom) / 2};
    const RECT work = monitorInfoAt(centre).rcWork;
    const Box size{0, 0, now.right - now.left, now.bottom - now.top};
    const Box placed = movedWithin(size, centre.x - size.right / 2, centre.y - size.bottom / 2,
                                   Box{work.left, work.top, work.right, work.bottom});
    SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
