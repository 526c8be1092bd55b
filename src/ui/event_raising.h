#pragma once
#include <cstdint>

#include "ui/window_description.h"

// Every event of the main window and its controls is raised here, and none
// once the program is ending (endProgram has begun, or the window could not
// be made): its handlers would act on windows that are going away. An
// unbound handler (null) is not called.

void raisePlain(PlainHandler handler);
void raiseFeedback(FeedbackHandler handler, int32_t first, int32_t second);
// A press that is not raised reports no result, so it goes on.
PressResult raisePress(PressHandler handler, int32_t x, int32_t y, int32_t keyState);
