#pragma once

// Runs the capture tool minimised and returns when it has ended: the one at
// CAPTURE_TOOL_PATH first; when that cannot start, the user's own copy,
// written first when something unstartable stands at the fixed path. Where
// neither copy is there any more, the tool is deployed again first.
void runCaptureTool();
