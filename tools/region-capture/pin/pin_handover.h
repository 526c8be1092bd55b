#pragma once
#include <windows.h>

#include "base/picture.h"
#include "win32/handles.h"

// A pin lives in a process of its own, so that the capture can end at once.
// Its picture travels in a section of shared memory that the pin process
// inherits; the section's handle is the pin process's argument, and the
// section lasts as long as either process holds it.
constexpr wchar_t PIN_SWITCH[] = L"--pin";
// The hidden window of the pin process that shows every pin, and the
// message that gives it a later pin process's section: wParam the sender's
// process id, lParam the section's handle there. It answers TRUE once it
// shows the picture.
constexpr wchar_t PIN_HOST_CLASS[] = L"ZelvikPinHost";
constexpr UINT WM_TAKE_PIN = WM_APP + 1;

// What a section holds before its pixels (BGRX, rows top down, no gaps).
// A section of another program, an older tool or a changed layout is refused.
constexpr DWORD PIN_MAGIC = 0x4E495A50;  // "PZIN"
constexpr DWORD PIN_VERSION = 2;
struct PinHeader {
    DWORD magic;
    DWORD version;
    LONG left;
    LONG top;
    LONG width;
    LONG height;
};
// One process hosts the pins at a time: it owns this mutex for its life.
constexpr wchar_t PIN_HOST_MUTEX[] = L"Local\\ZelvikPinHost";

// The box of picture, to be shown with its top-left at place on the
// screen, in a new inheritable section; invalid when memory runs out.
UniqueHandle makePinSection(const Picture& picture, const Box& box, Point place);
// Reads a section that makePinSection made; false when it is not one.
bool readPinSection(HANDLE section, Picture& picture, Point& place);
// Whether section is one that makePinSection made (the magic, this version,
// room for the picture its header tells of), without reading the picture.
bool checkPinSection(HANDLE section);
// The handle a pin process was given on its command line; false when text is not one.
bool parsePinHandle(const wchar_t* text, HANDLE& section);
// Gives the section to the pin process that runs already, waiting for as long
// as that one takes to answer (a stopped host takes it once it goes on);
// false when there is none, it ended or it did not take it.
bool handPinOver(HANDLE section);
// Starts this program again in pin mode with the section, which is all that
// it inherits: no standard stream of ours, so that a script reading them
// reaches their end when we end. False when it could not.
bool startPinProcess(HANDLE section);
// Pins a box of the picture at place (screen pixels) in a process of its own,
// so that this one can end now; says so over owner when it cannot.
bool pinBox(HWND owner, const Picture& picture, const Box& box, Point place);
