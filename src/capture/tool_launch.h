#pragma once

// Runs the capture tool minimised and returns when it has ended: the one at
// CAPTURE_TOOL_PATH first, deployed there again when nothing stands there;
// when that cannot start, the user's own copy, written first where missing.
// When no copy can start, the user is told so (and what to do); nothing is
// replaced, and the next capture tries again.
void runCaptureTool();

