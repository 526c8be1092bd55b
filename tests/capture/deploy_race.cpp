// One of two launchers deploying the tool at the same moment, round after
// round: deploy_race <folder> <rounds> <image file> <index>. Each round waits
// for the test's go event, deploys to <folder>\tool-<round>.exe and sets the
// done event (events ZelvikDeployRaceGo<index>, ZelvikDeployRaceDone<index>).
#include <windows.h>

#include <cstdlib>
#include <string>

#include "capture/tool_deployment.h"
#include "support/files.h"
#include "support/handles.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const std::string folder = argv[1];
    const int rounds = std::atoi(argv[2]);
    const std::string image = readWholeFile(argv[3]);
    const std::string index = argv[4];
    UniqueHandle go(OpenEventA(SYNCHRONIZE, FALSE, ("ZelvikDeployRaceGo" + index).c_str()));
    UniqueHandle done(OpenEventA(EVENT_MODIFY_STATE, FALSE, ("ZelvikDeployRaceDone" + index).c_str()));
    if (image.empty() || !go.valid() || !done.valid()) return 3;
    const ByteBlock block = {image.data(), static_cast<uint32_t>(image.size())};
    for (int round = 0; round < rounds; ++round) {
        if (WaitForSingleObject(go.get(), 30000) != WAIT_OBJECT_0) return 4;
        deployToolFile((folder + "\\tool-" + std::to_string(round) + ".exe").c_str(), block);
        SetEvent(done.get());
    }
    return 0;
}
