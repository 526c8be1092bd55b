#pragma once
#include <windows.h>

#include "win32/handles.h"

// The overlay's window class, which a second copy looks for.
constexpr wchar_t OVERLAY_CLASS[] = L"ZelvikRegionOverlay";
// Asks the overlay to come to the front (a second copy posts it).
constexpr UINT WM_COME_FORWARD = WM_APP + 1;

// One overlay at a time: a second copy would freeze the first one's dimmed
// picture. The copy that shows the overlay holds a named mutex for its life.
class OverlayClaim {
public:
    // False when another copy holds it; that copy's overlay is then asked to
    // come to the front.
    bool claim();

private:
    UniqueHandle mutex_;
};

// Whether another copy shows its overlay now (and if so, brings it to the
// front), for unattended captures, which would otherwise take its picture.
bool overlayOfAnotherCopy();
