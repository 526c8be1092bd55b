#pragma once

#include "base/wide_text.h"
#include "scroll/scroll_capture.h"

// What to tell about how a long capture ended: empty when it simply ended.
WideText scrollEndNote(ScrollEnd end);
