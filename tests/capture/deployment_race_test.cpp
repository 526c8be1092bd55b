// Two launchers starting for the first time together deploy the tool at the
// same moment: neither may remove the other's complete file.
#include <gtest/gtest.h>

#include <string>

#include "support/child_process.h"
#include "support/files.h"

TEST(DeploymentRace, TwoLaunchersDeployingAtOnceNeverLoseACompleteTool) {
    const std::string folder = binFolder() + "\\deploy-race";
    removeTree(folder);
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string imagePath = binPath("region-capture.exe");
    const std::string image = readWholeFile(imagePath);
    ASSERT_GT(image.size(), 1000u);

    constexpr int ROUNDS = 1000;
    UniqueHandle go[2];
    UniqueHandle done[2];
    ChildProcess deployers[2];
    for (int i = 0; i < 2; ++i) {
        const std::string index = std::to_string(i);
        go[i].reset(CreateEventA(nullptr, FALSE, FALSE, ("ZelvikDeployRaceGo" + index).c_str()));
        done[i].reset(CreateEventA(nullptr, FALSE, FALSE, ("ZelvikDeployRaceDone" + index).c_str()));
        deployers[i] = ChildProcess("\"" + binPath("deploy_race.exe") + "\" \"" + folder + "\" " +
                                    std::to_string(ROUNDS) + " \"" + imagePath + "\" " + index);
        ASSERT_TRUE(deployers[i].started());
    }
    const HANDLE bothDone[2] = {done[0].get(), done[1].get()};
    int missing = 0;
    int incomplete = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SetEvent(go[0].get());
        SetEvent(go[1].get());
        ASSERT_EQ(WaitForMultipleObjects(2, bothDone, TRUE, 30000), WAIT_OBJECT_0) << "round " << round;
        const std::string path = folder + "\\tool-" + std::to_string(round) + ".exe";
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
            ++missing;
        else if (readWholeFile(path) != image)
            ++incomplete;
    }
    EXPECT_EQ(missing, 0) << "of " << ROUNDS << " rounds";
    EXPECT_EQ(incomplete, 0) << "of " << ROUNDS << " rounds";
    for (ChildProcess& deployer : deployers) EXPECT_EQ(deployer.waitForExit(), 0u);
    removeTree(folder);
}
