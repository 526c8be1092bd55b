#include "capture/tool_launch.h"

#include <cstdint>

#include "capture/tool_deployment.h"
#include "platform/process.h"

namespace {
constexpr int32_t TOOL_SHOW_MODE = 3;  // SW_SHOWMINIMIZED
}

void runCaptureTool() {
    if (runProgram(CAPTURE_TOOL_PATH, true, TOOL_SHOW_MODE)) return;
    UserToolLocation user;
    const bool hasUserLocation = findUserToolLocation(user);
    // Both copies were removed while the launcher ran: deployed again as at
    // a start, which writes only where nothing stands.
    if (!fileExists(CAPTURE_TOOL_PATH) && !(hasUserLocation && fileExists(user.path))) {
        deployCaptureTool();
        if (runProgram(CAPTURE_TOOL_PATH, true, TOOL_SHOW_MODE)) return;
    }
    if (!hasUserLocation) return;
    // An empty or cut-short file, a text or a folder at the fixed path stays
    // as it is; the user's copy stands in for it.
    if (fileExists(CAPTURE_TOOL_PATH) && !deployUserTool(user)) return;
    runProgram(user.commandLine, true, TOOL_SHOW_MODE);
}
