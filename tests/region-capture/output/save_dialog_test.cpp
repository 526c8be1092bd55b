// The Save dialog: the chosen file type gives a name without an image
// extension its extension, and the format follows it.
#include "capture_fixture.h"
#include "save_dialog_driver.h"
#include "tool_run.h"
#include "wide_files.h"

namespace {

using RegionCaptureSaveDialog = RegionCaptureFixture;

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
        const SaveDialog dialog = openSaveDialog(*session_);
        ASSERT_TRUE(dialog.ready()) << "no Save dialog offering a name";
        chooseFileType(dialog.dialog, c.typeIndex);
        saveAs(dialog, temporaryFolder() + c.typed);
        ASSERT_EQ(session_->waitForExit(), 0u);
        const std::string bytes = readFileBytes(saved);
        ASSERT_GE(bytes.size(), 2u) << "nothing saved under the expected name";
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.firstByte);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), c.secondByte);
        removeFile(saved);
    }
}

}  // namespace
