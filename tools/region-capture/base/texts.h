#pragma once
#include <windows.h>

// The toolbar's buttons (edit/toolbar_layout.cpp), each with its tooltip.
constexpr int TOOLBAR_TIP_COUNT = 23;

// What the tool says, in the user's UI language: Chinese where it is
// Chinese, English elsewhere. %1, %2 … mark where formatText puts values.
struct Texts {
    const wchar_t* title;
    const wchar_t* usage;
    const wchar_t* badArguments;      // %1: why
    const wchar_t* unknownArgument;   // %1: the argument
    const wchar_t* outNeedsPath;
    const wchar_t* regionNeedsBox;
    const wchar_t* delayNeedsSeconds;
    const wchar_t* qualityNeedsNumber;
    const wchar_t* repeatedOption;    // %1: the option
    const wchar_t* unknownExtension;  // %1: the path
    const wchar_t* deviceName;        // %1: the path
    const wchar_t* invalidName;       // %1: the path
    const wchar_t* regionOutside;     // %1: the region, %2: the screen
    const wchar_t* regionPartlyOutside;
    const wchar_t* alreadyRunning;
    const wchar_t* screenTooLarge;    // %1: width × height
    const wchar_t* grabFailed;
    const wchar_t* screenUnreadable;
    const wchar_t* noWindow;
    const wchar_t* clipboardBusy;
    const wchar_t* clipboardFailed;
    const wchar_t* saveFailed;        // %1: the path, %2: why
    const wchar_t* encodingFailed;
    const wchar_t* errorNumber;       // %1: the Win32 error number
    const wchar_t* replaceQuestion;   // %1: the path
    const wchar_t* saveFilter;        // pairs of texts, each ending with \0
    const wchar_t* defaultNamePrefix;
    const wchar_t* pinFailed;
    const wchar_t* pinNeedsHandle;
    const wchar_t* historyEmpty;      // --last with nothing kept
    const wchar_t* historyDamaged;    // %1: the path of an entry skipped
    // One per toolbar button, in its order; a drawing tool's row names its own.
    const wchar_t* toolbarTips[TOOLBAR_TIP_COUNT];
    const wchar_t* pinMenu;           // copy, save, 100 %, close, close all: each ending with \0
    const wchar_t* anyColour;         // the quick palette's last item
    const wchar_t* longViewTitle;     // the long capture's window
    const wchar_t* longViewKeys;      // its status line: what its keys do
    const wchar_t* longLimitReached;  // %1: the limit in pixels
    const wchar_t* longNotJoined;     // the content changed other than by scrolling
    const wchar_t* longChanging;      // the content changes by itself
    const wchar_t* longNotAnswering;  // the window stopped answering
    const wchar_t* longNotScrolled;   // nothing scrolled
    const wchar_t* longFailed;        // nothing could be taken
};

// The texts for a UI language (a LANGID).
const Texts& textsFor(LANGID uiLanguage);
// The texts for this user, chosen once.
const Texts& texts();
