#include "capture/tool_locations.h"

#include <shlobj.h>

#include <cstring>

const char CAPTURE_TOOL_PATH[] = "C:\\WINDOWS\\qqscr.exe";

namespace {

const char USER_TOOL_FOLDER[] = "\\Zelvik";
const char USER_TOOL_FILE[] = "\\qqscr.exe";

// Joins the texts into buffer; false when they do not fit.
bool join(char* buffer, size_t capacity, const char* first, const char* second, const char* third = "") {
    const size_t lengths[] = {std::strlen(first), std::strlen(second), std::strlen(third)};
    if (lengths[0] + lengths[1] + lengths[2] >= capacity) return false;
    std::memcpy(buffer, first, lengths[0]);
    std::memcpy(buffer + lengths[0], second, lengths[1]);
    std::memcpy(buffer + lengths[0] + lengths[1], third, lengths[2] + 1);
    return true;
}

}  // namespace

bool findUserToolLocation(UserToolLocation& location) {
    // SHGetFolderPathA is in every shell32 from Windows 2000 on.
    char localData[MAX_PATH];
    if (SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localData) != S_OK)
        return false;
    return join(location.folder, sizeof location.folder, localData, USER_TOOL_FOLDER) &&
           join(location.path, sizeof location.path, location.folder, USER_TOOL_FILE) &&
           join(location.commandLine, sizeof location.commandLine, "\"", location.path, "\"");
}
