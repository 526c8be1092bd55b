#pragma once
#include <windows.h>

// The program's private window messages: the destroy that the close button
// requests for later, and the feedback that the hotkey service sends to its
// target control. The window layer answers both.
constexpr UINT WM_DESTROY_REQUEST = WM_APP + 0x65;  // 0x8065: carry out a deferred destroy
constexpr UINT WM_FEEDBACK = WM_APP + 0x75;         // 0x8075: raise a control's feedback event
