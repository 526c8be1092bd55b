#include "capture/tool_launch.h"

#include <cstdint>
#include <cstring>

#include "capture/tool_deployment.h"
#include "platform/notice.h"
#include "platform/process.h"
#include "win32/heap_text.h"

namespace {
constexpr int32_t TOOL_SHOW_MODE = 3;  // SW_SHOWMINIMIZED

const char NOTICE_TITLE[] = "Zelvik专业截图1.0";
const char FAILURE_HEAD[] = "截图工具无法启动。\r\n\r\n下面的文件不能运行（已损坏、不是程序，或是文件夹），也无法在那里写入新的截图工具：\r\n\r\n";
const char FAILURE_TAIL[] = "\r\n\r\n请删除上面的文件后再按 F2：程序会重新写入截图工具。";

bool runTool(const char* commandLine) { return runProgram(commandLine, true, TOOL_SHOW_MODE); }

// Names the tool's places; userPath is null when the user has none.
HeapText toolFailureText(const char* userPath) {
    const size_t userLength = userPath ? std::strlen(userPath) + 2 : 0;
    HeapText text = allocateText(sizeof FAILURE_HEAD + std::strlen(CAPTURE_TOOL_PATH) + userLength + sizeof FAILURE_TAIL);
    if (!text) return text;
    std::strcpy(text.get(), FAILURE_HEAD);
    std::strcat(text.get(), CAPTURE_TOOL_PATH);
    if (userPath) {
        std::strcat(text.get(), "\r\n");
        std::strcat(text.get(), userPath);
    }
    std::strcat(text.get(), FAILURE_TAIL);
    return text;
}

}  // namespace

void runCaptureTool() {
    if (runTool(CAPTURE_TOOL_PATH)) return;
    // Nothing stands at the fixed path (removed while the launcher ran): the
    // tool goes there again, by the rules of every start, and runs.
    if (!fileExists(CAPTURE_TOOL_PATH) && deployToolFile(CAPTURE_TOOL_PATH) && runTool(CAPTURE_TOOL_PATH)) return;
    // What stands there cannot start (an empty or cut-short file, a text, a
    // folder) and stays as it is, or the folder is closed: the user's copy
    // stands in, written where nothing stands yet.
    UserToolLocation user;
    const bool hasUserLocation = findUserToolLocation(user);
    if (hasUserLocation && deployUserTool(user) && runTool(user.commandLine)) return;
    // Failing silently would leave the user pressing F2 to no effect.
    const HeapText text = toolFailureText(hasUserLocation ? user.path : nullptr);
    if (text) showNotice(text.get(), NOTICE_TITLE);
}
