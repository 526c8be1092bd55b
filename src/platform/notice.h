#pragma once

// Shows text in a message box and returns when the user has closed it. The
// box runs on a thread of its own while this one waits without handling
// messages, as during a tool run: a hotkey pressed meanwhile is handled
// afterwards, never inside the box's own message loop.
void showNotice(const char* text, const char* title);
