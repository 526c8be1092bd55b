#pragma once

#include "base/wide_text.h"
#include "scroll/scroll_capture.h"

// The exit code of a long capture that ended so and whose picture was then
// taken: 0 for the whole content or what the user stopped at, 8 otherwise.
int scrollEndExitCode(ScrollEnd end);
// What to tell about how a long capture ended: empty when it simply ended.
WideText scrollEndNote(ScrollEnd end);
