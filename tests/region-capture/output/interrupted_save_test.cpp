// A save cut short at any moment leaves the target whole (the old file byte
// for byte, or the whole new picture), and the temporary files of copies
// that were killed go on the next save into that folder; a copy that is
// saving right now keeps its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/handles.h"
#include "support/launcher.h"
#include "scratch_folder.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

// A large region, so that writing the picture takes a while.
const wchar_t REGION[] = L" --region 0,0,1000,700";

std::vector<std::wstring> temporaryNames(const ScratchFolder& folder) {
    std::vector<std::wstring> found;
    for (const std::wstring& name : folder.names())
        if (name.compare(0, 3, L"~rc") == 0) found.push_back(name);
    return found;
}

// The tool saving unattended, started by the test so that it can be
// suspended or killed at a chosen moment.
struct SavingCopy {
    UniqueHandle process, thread;
    DWORD id = 0;

    explicit SavingCopy(const std::wstring& target) {
        std::wstring commandLine = wide(TOOL_PATH) + L" --out " + quoted(target) + REGION;
        const std::wstring program = wide(binPath("region-capture.exe"));
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION created = {};
        if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &created))
            return;
        process.reset(created.hProcess);
        thread.reset(created.hThread);
        id = created.dwProcessId;
    }
    bool ended() const { return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0; }
    DWORD waitForExit() const {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process.get(), 30000) == WAIT_OBJECT_0) GetExitCodeProcess(process.get(), &code);
        return code;
    }
    void kill() const {
        TerminateProcess(process.get(), 9);
        WaitForSingleObject(process.get(), 10000);
    }
    std::wstring temporaryName() const { return L"~rc" + std::to_wstring(id) + L"-0.tmp"; }
};

// Polls without sleeping, so that the moment is caught as closely as the
// machine allows; false when the copy ended first or the deadline passed.
template <typename Condition>
bool catchMoment(const SavingCopy& copy, Condition condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (copy.ended() || GetTickCount() - start > 20000) return false;
        SwitchToThread();
    }
    return true;
}

LONGLONG sizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Whether the bytes are a whole picture of the region, as a complete save
// writes it: of the size of one, and read back at the region's size. (Not
// its pixels: the screen may change between saves.)
bool isWholePicture(const std::string& bytes, size_t wholeSize) {
    if (bytes.size() != wholeSize) return false;
    const Image image = imageFromBmpBytes(bytes);
    return image.width == 1000 && image.height == 700;
}

// One whole save of the region.
std::string wholePicture(const ScratchFolder& folder) {
    const std::wstring path = folder / L"whole.bmp";
    SavingCopy copy(path);
    EXPECT_EQ(copy.waitForExit(), 0u);
    const std::string bytes = readFileBytes(path);
    removeFile(path);
    return bytes;
}

TEST(RegionCaptureInterruptedSave, AKilledSaveLeavesTheOldFileOrTheWholeNewOneAndTheNextSaveClearsUp) {
    const ScratchFolder folder(L"interrupted");
    const std::string fresh = wholePicture(folder);
    ASSERT_GT(fresh.size(), 1000000u);
    const std::string old(300000, 'o');
    const std::wstring target = folder / L"shot.bmp";
    enum Moment { AtStart, TemporaryAppears, TemporaryWhole, TemporaryGone, MOMENTS };
    int keptOld = 0, tookNew = 0, left = 0;
    for (int round = 0; round < 32; ++round) {
        const Moment moment = static_cast<Moment>(round % MOMENTS);
        SCOPED_TRACE("round " + std::to_string(round) + ", moment " + std::to_string(moment));
        ASSERT_TRUE(writeFileBytes(target, old));
        const SavingCopy copy(target);
        ASSERT_TRUE(copy.process.valid());
        const std::wstring temporary = folder / copy.temporaryName();
        bool seen = false;
        switch (moment) {
        case AtStart: break;
        case TemporaryAppears: catchMoment(copy, [&] { return fileExists(temporary); }); break;
        case TemporaryWhole:
            catchMoment(copy, [&] { return sizeOf(temporary) == static_cast<LONGLONG>(fresh.size()); });
            break;
        case TemporaryGone:
            catchMoment(copy, [&] {
                seen = seen || fileExists(temporary);
                return seen && !fileExists(temporary);
            });
            break;
        default: break;
        }
        // Later rounds of a moment wait a few more turns: the kill lands a little further on.
        for (int turn = 0; turn < round / MOMENTS; ++turn) SwitchToThread();
        copy.kill();
        const std::string now = readFileBytes(target);
        const bool kept = now == old;
        ASSERT_TRUE(kept || isWholePicture(now, fresh.size()))
            << "the target holds " << now.size() << " bytes of neither file";
        (kept ? keptOld : tookNew)++;
        // A copy that got as far as its own file cleared those that the copies killed before it left.
        const std::vector<std::wstring> names = temporaryNames(folder);
        if (moment != AtStart) {
            EXPECT_TRUE(names.empty() || names == std::vector<std::wstring>{copy.temporaryName()})
                << names.size() << " temporary files, the first " << utf8(names[0]);
        }
        left += std::find(names.begin(), names.end(), copy.temporaryName()) != names.end();
    }
    std::cout << "[ interrupted ] " << keptOld << " kills kept the old file, " << tookNew << " left the new one, "
              << left << " left their temporary file\n";
    // The next save finds the temporary files of the killed copies and removes them.
    const SavingCopy next(target);
    ASSERT_EQ(next.waitForExit(), 0u);
    EXPECT_TRUE(isWholePicture(readFileBytes(target), fresh.size()));
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"shot.bmp"});
}

TEST(RegionCaptureInterruptedSave, OnlyOurOwnTemporaryFilesThatNobodyHoldsAreRemoved) {
    const ScratchFolder folder(L"interrupted");
    const std::string bytes(5000, 't');
    // Of copies that ended without cleaning up: a number no process has, and
    // the number of a live process that is not the tool (this test's).
    const std::vector<std::wstring> abandoned = {L"~rc4000000-0.tmp", L"~rc" + std::to_wstring(GetCurrentProcessId()) + L"-7.tmp"};
    // Not ours: names that only look alike, and upper case.
    const std::vector<std::wstring> others = {L"~rc12-3.tmp.bak", L"~rcx-1.tmp", L"~rc12.tmp", L"a~rc1-0.tmp",
                                              L"~rc1-0.tmpx", L"~rc-0.tmp", L"~RC1-0.TMP", L"~rc1-.tmp"};
    for (const std::wstring& name : abandoned) ASSERT_TRUE(writeFileBytes(folder / name, bytes));
    for (const std::wstring& name : others) ASSERT_TRUE(writeFileBytes(folder / name, bytes));
    // A copy saving right now holds its file open for writing, as this one is held.
    const std::wstring busy = folder / L"~rc77-0.tmp";
    UniqueHandle held(CreateFileW(busy.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW, 0, nullptr));
    ASSERT_TRUE(held.valid());

    const ToolRun run = runTool(L"--out " + quoted(folder / L"shot.png") + REGION);
    ASSERT_EQ(run.exitCode, 0u) << run.error;
    for (const std::wstring& name : abandoned) EXPECT_FALSE(fileExists(folder / name)) << utf8(name);
    for (const std::wstring& name : others) EXPECT_TRUE(readFileBytes(folder / name) == bytes) << utf8(name);
    // Still there once its copy lets go: not marked for deletion while it was held.
    held.reset();
    EXPECT_TRUE(fileExists(busy));
    removeFile(busy);
}

TEST(RegionCaptureInterruptedSave, ACopyHeldMidSaveKeepsItsTemporaryFileWhileAnotherSavesBeside) {
    const ScratchFolder folder(L"interrupted");
    const std::string fresh = wholePicture(folder);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::wstring first = folder / L"first.bmp", second = folder / L"second.bmp";
        // Stopped with its temporary file there, at first empty and then whole.
        // On a busy machine a copy may write and rename its file between two
        // looks: it saved whole, and another copy is started, until one is
        // caught or the deadline passes.
        std::unique_ptr<SavingCopy> caught;
        std::wstring temporary;
        const DWORD start = GetTickCount();
        while (!caught && GetTickCount() - start < 60000) {
            auto started = std::make_unique<SavingCopy>(first);
            temporary = folder / started->temporaryName();
            if (catchMoment(*started, [&] {
                    return round % 2 ? sizeOf(temporary) == static_cast<LONGLONG>(fresh.size())
                                     : fileExists(temporary);
                })) {
                caught = std::move(started);
            } else {
                ASSERT_TRUE(started->ended()) << "the copy neither saved nor ended";
                ASSERT_EQ(started->waitForExit(), 0u);
                ASSERT_TRUE(isWholePicture(readFileBytes(first), fresh.size()));
                removeFile(first);
            }
        }
        ASSERT_TRUE(caught) << "no copy was caught mid-save";
        const SavingCopy& copy = *caught;
        ASSERT_NE(SuspendThread(copy.thread.get()), static_cast<DWORD>(-1));
        const SavingCopy beside(second);
        EXPECT_EQ(beside.waitForExit(), 0u);
        EXPECT_TRUE(fileExists(temporary) || fileExists(first)) << "the other copy took the live one's file";
        ResumeThread(copy.thread.get());
        EXPECT_EQ(copy.waitForExit(), 0u);
        EXPECT_TRUE(isWholePicture(readFileBytes(first), fresh.size()));
        EXPECT_TRUE(isWholePicture(readFileBytes(second), fresh.size()));
        removeFile(first);
        removeFile(second);
    }
}

}  // namespace
