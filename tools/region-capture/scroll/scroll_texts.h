#pragma once

// What the long capture says, in the language of the tool's other texts.
struct ScrollTexts {
    const wchar_t* viewTitle;     // the result window's title: what its keys do
    const wchar_t* limitReached;  // %1: the limit in pixels
    const wchar_t* notJoined;     // the content changed other than by scrolling
    const wchar_t* failed;        // nothing could be taken
};

const ScrollTexts& scrollTexts();

#include "base/wide_text.h"
#include "scroll/scroll_capture.h"

// What to tell about how a long capture ended: empty when it simply ended.
WideText scrollEndNote(ScrollEnd end);
