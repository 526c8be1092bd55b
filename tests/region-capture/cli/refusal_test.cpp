// Refusals that hold under Wine as on Windows: a read-only target, device
// names wherever they stand, standard streams whose reader has gone, the
// pin's own command line, and a claim that has no overlay on screen.
// (A screen that cannot be read: shell_refusals_test.sh.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/texts.h"
#include "support/files.h"
#include "support/handles.h"
#include "support/launcher.h"
#include "support/waiting.h"
#include "scratch_folder.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

const wchar_t REGION[] = L" --region 10,10,40,30";

TEST(RegionCaptureRefusals, AReadOnlyTargetIsRefusedWithFiveAndKeptByteForByte) {
    const ScratchFolder folder(L"read-only");
    const std::wstring target = folder / L"kept.png";
    const std::string old = "an older picture that is marked read-only";
    ASSERT_TRUE(writeFileBytes(target, old));
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    const ToolRun run = runTool(L"--out " + quoted(target) + REGION);
    EXPECT_EQ(run.exitCode, 5u) << run.error;
    EXPECT_NE(run.error.find(utf8(target)), std::string::npos) << run.error;
    EXPECT_EQ(run.windowsShown, 0);
    EXPECT_EQ(readFileBytes(target), old);
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"kept.png"}) << "no temporary file may stay";
}

TEST(RegionCaptureRefusals, DeviceNamesBehindADriveOrTheLongPathPrefixGetFour) {
    for (const wchar_t* name : {L"C:NUL.png", L"Z:con.bmp", L"C:aux.jpg", L"\\\\?\\NUL.png", L"\\\\?\\C:NUL.png",
                                L"\\/.\\pipe\\x.png"}) {
        SCOPED_TRACE(utf8(name));
        const ToolRun run = runTool(L"--out " + quoted(name) + REGION);
        EXPECT_EQ(run.exitCode, 4u) << run.error;
        EXPECT_NE(run.error.find(utf8(name)), std::string::npos) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
    }
}

// The tool with standard output and error on pipes whose readers have gone
// (`region-capture --help | true`): its end code, or STILL_ACTIVE when it
// showed a window (a message box waiting for a click) instead of ending.
DWORD runWithReadersGone(const std::wstring& arguments) {
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0)) return 0xDEAD;
    UniqueHandle writer(write);
    CloseHandle(read);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writer.get();
    std::wstring commandLine = wide(TOOL_PATH) + L" " + arguments;
    const std::wstring program = wide(binPath("region-capture.exe"));
    PROCESS_INFORMATION created = {};
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &created))
        return 0xDEAD;
    UniqueHandle process(created.hProcess), thread(created.hThread);
    writer.reset();
    const auto showsAWindow = [&] {
        for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == created.dwProcessId && IsWindowVisible(window)) return true;
        }
        return false;
    };
    bool windowShown = false;
    waitUntil([&] {
        windowShown = showsAWindow();
        return windowShown || WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
    }, 20000);
    DWORD code = STILL_ACTIVE;
    if (!windowShown) GetExitCodeProcess(process.get(), &code);
    if (code == STILL_ACTIVE) {
        TerminateProcess(process.get(), 99);
        WaitForSingleObject(process.get(), 5000);
    }
    return code;
}

TEST(RegionCaptureRefusals, AStreamWhoseReaderHasGoneNeverBringsAMessageBox) {
    const ScratchFolder folder(L"readers-gone");
    const struct {
        std::wstring arguments;
        DWORD code;
    } cases[] = {
        {L"--help", 0},
        {L"--bogus", 2},
        {L"--region 5000,5000,10,10", 3},
        {L"--out " + quoted(folder / L"x.gif") + REGION, 4},
        {L"--out " + quoted(folder / L"no-such-folder\\x.png") + REGION, 5},
        {L"--pin nonsense", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.arguments));
        EXPECT_EQ(runWithReadersGone(c.arguments), c.code) << "STILL_ACTIVE: a message box waited for a click";
    }
}

TEST(RegionCaptureRefusals, PinRefusalsSayWhy) {
    const struct {
        const wchar_t* arguments;
        DWORD code;
        const wchar_t* said;
    } cases[] = {
        {L"--pin nonsense", 2, texts().pinNeedsHandle},
        {L"--pin 0", 2, texts().pinNeedsHandle},
        // A number, but no picture handed over behind it.
        {L"--pin 4242", 7, texts().pinFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.arguments));
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.code);
        EXPECT_NE(run.error.find(utf8(c.said)), std::string::npos) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
    }
}

TEST(RegionCaptureRefusals, AnUnattendedSaveIsRefusedOnlyWhileAnOverlayIsUp) {
    const ScratchFolder folder(L"claimed");
    const std::wstring target = folder / L"x.bmp";
    // Another copy's claim, as while it waits out its --delay: nothing of it on screen.
    const UniqueHandle claim(CreateMutexW(nullptr, FALSE, L"Local\\ZelvikRegionCapture"));
    ASSERT_TRUE(claim.valid());
    const ToolRun run = runTool(L"--out " + quoted(target) + REGION);
    EXPECT_EQ(run.exitCode, 0u) << run.error;
    EXPECT_TRUE(fileExists(target));
}

}  // namespace
