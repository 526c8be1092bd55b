// Refusals that hold under Wine as on Windows: a read-only target, device
// names wherever they stand, standard streams whose reader has gone, the
// pin's own command line, and a claim that has no overlay on screen.
// (A screen that cannot be read: shell_refusals_test.sh.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/texts.h"
#include "pin/pin_handover.h"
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

// A section as the tool hands it over, then changed by change: the header
// as the section holds it, and the section's size in bytes (0: as made).
UniqueHandle changedPinSection(void (*change)(PinHeader&), SIZE_T size = 0) {
    Picture picture;
    if (!picture.create(40, 30)) return UniqueHandle();
    UniqueHandle made = makePinSection(picture, Box{0, 0, 40, 30}, Point{10, 10});
    if (!made.valid()) return made;
    PinHeader header = {};
    {
        MappedView view(MapViewOfFile(made.get(), FILE_MAP_READ, 0, 0, sizeof header));
        if (!view.get()) return UniqueHandle();
        header = *static_cast<const PinHeader*>(view.get());
    }
    change(header);
    if (size == 0) size = sizeof header + 40 * 30 * 4;
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    UniqueHandle section(
        CreateFileMappingW(INVALID_HANDLE_VALUE, &inherited, PAGE_READWRITE, 0, static_cast<DWORD>(size), nullptr));
    MappedView view(MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, 0));
    if (!view.get()) return UniqueHandle();
    CopyMemory(view.get(), &header, sizeof header);
    return section;
}

TEST(RegionCaptureRefusals, ABadPinHandOverIsRefusedWithSevenAndSaysWhy) {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const struct {
        const char* name;
        UniqueHandle handle;
    } cases[] = {
        {"the magic of another program", changedPinSection([](PinHeader& h) { h.magic ^= 0x20; })},
        {"an older version", changedPinSection([](PinHeader& h) { h.version = PIN_VERSION - 1; })},
        {"a later version", changedPinSection([](PinHeader& h) { h.version = PIN_VERSION + 1; })},
        {"a header that claims more pixels than the section has",
         changedPinSection([](PinHeader& h) { h.width = h.height = 1000; })},
        {"a section smaller than its picture", changedPinSection([](PinHeader&) {}, 4096)},  // 4,824 bytes needed
        {"no width", changedPinSection([](PinHeader& h) { h.width = 0; })},
        {"a negative height", changedPinSection([](PinHeader& h) { h.height = -30; })},
        {"a section of zeros", changedPinSection([](PinHeader& h) { h = PinHeader{}; })},
        {"an event, no section", UniqueHandle(CreateEventW(&inherited, TRUE, FALSE, nullptr))},
        {"a file, no section",
         UniqueHandle(CreateFileW(wide(binPath("region-capture.exe")).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  &inherited, OPEN_EXISTING, 0, nullptr))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.handle.valid());
        const ToolRun run =
            runTool(L"--pin " + std::to_wstring(reinterpret_cast<UINT_PTR>(c.handle.get())));
        EXPECT_EQ(run.exitCode, 7u) << run.error;
        EXPECT_NE(run.error.find(utf8(texts().pinFailed)), std::string::npos) << run.error;
        EXPECT_EQ(run.windowsShown, 0);
    }
    // The same hand-over, unchanged, shows its pin (and runs on until ended).
    const UniqueHandle good = changedPinSection([](PinHeader&) {});
    const ToolRun run = runTool(L"--pin " + std::to_wstring(reinterpret_cast<UINT_PTR>(good.get())),
                                RunSettings{nullptr, 5000});
    EXPECT_EQ(run.exitCode, static_cast<DWORD>(STILL_ACTIVE)) << "the good hand-over was refused: " << run.error;
    EXPECT_EQ(run.windowsShown, 1);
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
