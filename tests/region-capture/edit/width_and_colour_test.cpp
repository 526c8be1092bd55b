#include "capture_fixture.h"

#include "marking.h"

#include "edit/toolbar_layout.h"
#include "win32/gdi.h"

// The width and the colour as a user meets them in the real tool: a bubble
// at the pointer while the width changes, and any colour from the system's
// colour dialog, by key or from the toolbar.

namespace {

using namespace marking;

constexpr COLORREF PANEL = 0x2F2828;  // the bubble's face, as a COLORREF

class RegionCaptureWidthAndColour : public RegionCaptureFixture {
protected:
    // The toolbar's button that shows the colour and the width.
    static POINT colourButton() {
        const WindowDc screen(nullptr);
        const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
        const Box canvas{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        const Box selection{SELECTION.left, SELECTION.top, SELECTION.right, SELECTION.bottom};
        int index = 0;
        while (TOOLBAR_BUTTONS[index].action != ToolbarAction::CustomColour) ++index;
        const Box button = toolbarButtonBox(toolbarPlacement(selection, canvas, dpi), index, dpi);
        return POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    }
};

TEST_F(RegionCaptureWidthAndColour, ABubbleShowsTheWidthAtThePointerWhileItChanges) {
    const struct {
        const char* when;
        bool selected;
    } cases[] = {{"with a selection", true}, {"while choosing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        startTool(c.selected ? regionArgument(SELECTION) : "");
        const POINT pointer{300, 260};
        ASSERT_TRUE(moveMouseTo(pointer));
        // Just inside the bubble's corner, above and right of the pointer.
        const POINT inBubble{pointer.x + 18, pointer.y - 18};
        const RECT bubble{pointer.x + 16, pointer.y - 40, pointer.x + 60, pointer.y - 16};
        ASSERT_NE(screenPixel(inBubble), PANEL);
        pressKey(VK_OEM_6);  // ]
        ASSERT_TRUE(waitUntil([&] { return screenPixel(inBubble) == PANEL; })) << "no bubble at the pointer";
        const Image wider = captureScreen(bubble);
        pressKey(VK_OEM_6);
        EXPECT_TRUE(waitUntil([&] { return !static_cast<bool>(samePixels(captureScreen(bubble), wider)); }))
            << "the bubble does not follow the width";
        // Moving on to draw, the bubble goes.
        ASSERT_TRUE(moveMouseTo(POINT{380, 320}));
        EXPECT_TRUE(waitUntil([&] { return screenPixel(inBubble) != PANEL; })) << "the bubble stays";
        pressKey(VK_ESCAPE);
        if (c.selected) pressKey(VK_ESCAPE);
        EXPECT_EQ(session_->waitForExit(), 1u);
    }
}

// Any colour, from the colour dialog opened by Shift+C or the toolbar's button.
enum class Opened { ByKey, ByToolbarButton };

class RegionCaptureAnyColour : public RegionCaptureWidthAndColour, public ::testing::WithParamInterface<Opened> {
protected:
    // Starts the tool over SELECTION and opens the colour dialog as the case says.
    HWND openColourDialog() {
        startTool(regionArgument(SELECTION));
        if (GetParam() == Opened::ByKey) pressChord(VK_SHIFT, 'C');
        else clickAt(colourButton());
        return session_->waitForMessageBox();
    }
};

TEST_P(RegionCaptureAnyColour, TheDialogsColourDrawsTheMarkExactly) {
    const HWND dialog = openColourDialog();
    ASSERT_NE(dialog, nullptr) << "no colour dialog";
    // The red, green and blue boxes of the full dialog.
    const struct {
        int id;
        const wchar_t* value;
    } channels[] = {{706, L"18"}, {707, L"52"}, {708, L"86"}};
    for (const auto& channel : channels) {
        const HWND box = GetDlgItem(dialog, channel.id);
        ASSERT_NE(box, nullptr) << channel.id;
        SetWindowTextW(box, channel.value);
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
    ASSERT_NE(session_->waitForOverlay(), nullptr);
    pressKey('R');
    dragMouse(POINT{270, 220}, POINT{349, 299});
    pressKey(VK_RETURN);
    ASSERT_EQ(session_->waitForExit(), 0u);
    Image expected = pattern_.picture(SELECTION);
    paintRectangle(expected, POINT{270, 220}, POINT{349, 299}, START_WIDTH, POINT{SELECTION.left, SELECTION.top},
                   0x123456);
    EXPECT_TRUE(samePixels(clipboardDib(), expected));
}

// The dialog opens centred over the selection, where the user looks, not at
// the screen's corner; cancelled, the selection and the tool go on.
TEST_P(RegionCaptureAnyColour, TheDialogOpensCentredOverTheSelection) {
    const HWND dialog = openColourDialog();
    ASSERT_NE(dialog, nullptr) << "no colour dialog";
    RECT placed = {};
    ASSERT_TRUE(waitUntil([&] {
        GetWindowRect(dialog, &placed);
        return placed.left > 0 || placed.top > 0;  // on Wine the window may show before it moves
    })) << describeRect(placed);
    EXPECT_NEAR((placed.left + placed.right) / 2, (SELECTION.left + SELECTION.right) / 2, 2) << describeRect(placed);
    EXPECT_NEAR((placed.top + placed.bottom) / 2, (SELECTION.top + SELECTION.bottom) / 2, 2) << describeRect(placed);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }));
    ASSERT_NE(session_->waitForOverlay(), nullptr);
    pressKey(VK_ESCAPE);
    pressKey(VK_ESCAPE);
    EXPECT_EQ(session_->waitForExit(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Opened, RegionCaptureAnyColour, ::testing::Values(Opened::ByKey, Opened::ByToolbarButton),
                         [](const ::testing::TestParamInfo<Opened>& info) {
                             return info.param == Opened::ByKey ? "ByShiftC" : "ByToolbarButton";
                         });

}  // namespace
