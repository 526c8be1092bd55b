// The Save dialog: the chosen file type gives a name without an image
// extension its extension, and the format follows it.
#include "capture_fixture.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

using RegionCaptureSaveDialog = RegionCaptureFixture;

constexpr int FILE_TYPE_BOX = 0x470;  // cmb1 of the standard dialog

HWND visibleItem(HWND dialog, std::initializer_list<int> ids) {
    for (int id : ids) {
        const HWND item = GetDlgItem(dialog, id);
        if (item && IsWindowVisible(item)) return item;
    }
    return nullptr;
}

TEST_F(RegionCaptureSaveDialog, TheChosenTypeSetsAMissingExtension) {
    const struct {
        const wchar_t* typed;
        int typeIndex;  // 0 PNG, 1 JPEG, 2 BMP
        const wchar_t* saved;
        unsigned char firstByte, secondByte;
    } cases[] = {
        {L"typed-name", 1, L"typed-name.jpg", 0xFF, 0xD8},
        {L"typed.v2", 2, L"typed.v2.bmp", 'B', 'M'},
        {L"typed-png.png", 2, L"typed-png.png", 0x89, 'P'},  // an image extension stays, and says the format
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.saved));
        const std::wstring saved = temporaryFolder() + c.saved;
        removeFile(saved);
        startTool("--region 260,210,80,60");
        pressChord(VK_CONTROL, 'S');
        const HWND dialog = session_->waitForMessageBox();
        ASSERT_NE(dialog, nullptr) << "no Save dialog";
        HWND nameBox = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            nameBox = visibleItem(dialog, {0x47C, 0x480});  // cmb13 on Windows, edt1 on Wine
            return nameBox && !windowTextOf(nameBox).empty();
        }));
        const HWND typeBox = GetDlgItem(dialog, FILE_TYPE_BOX);
        ASSERT_NE(typeBox, nullptr);
        // As a choice in the list notifies: the selection changes, then is confirmed.
        SendMessageW(typeBox, CB_SETCURSEL, c.typeIndex, 0);
        for (WORD notification : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FILE_TYPE_BOX, notification), reinterpret_cast<LPARAM>(typeBox));
        SetWindowTextW(nameBox, (temporaryFolder() + c.typed).c_str());
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        ASSERT_EQ(session_->waitForExit(), 0u);
        const std::string bytes = readFileBytes(saved);
        ASSERT_GE(bytes.size(), 2u) << "nothing saved under the expected name";
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.firstByte);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), c.secondByte);
        removeFile(saved);
    }
}

}  // namespace
