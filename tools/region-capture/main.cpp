#include <windows.h>

#include "output/clipboard.h"
#include "output/history.h"
#include "cli/command_line.h"
#include "base/exit_codes.h"
#include "output/output_name.h"
#include "capture/overlay.h"
#include "base/picture.h"
#include "base/region_text.h"
#include "pin/pin_handover.h"
#include "pin/pin_mode.h"
#include "cli/reporting.h"
#include "output/save_dialog.h"
#include "output/saving.h"
#include "capture/single_instance.h"
#include "base/texts.h"
#include "cli/unattended.h"
#include "output/whole_picture.h"
#include "capture/window_finder.h"
#include "scroll/long_capture.h"
#include "scroll/scroll_curtain.h"

// Region capture: freezes the whole virtual screen, lets the user choose a
// box on it, and copies it to the clipboard or saves it; or, given a file
// and a region, saves that region without showing anything.

namespace {

Box virtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return boxOfSize(left, top, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

const wchar_t* argumentErrorText(ArgumentError error) {
    const Texts& t = texts();
    switch (error) {
    case ArgumentError::OutNeedsPath: return t.outNeedsPath;
    case ArgumentError::RegionNeedsBox: return t.regionNeedsBox;
    case ArgumentError::DelayNeedsSeconds: return t.delayNeedsSeconds;
    case ArgumentError::QualityNeedsNumber: return t.qualityNeedsNumber;
    case ArgumentError::Repeated: return t.repeatedOption;
    default: return t.unknownArgument;
    }
}

const wchar_t* nameRefusalText(NameVerdict verdict) {
    switch (verdict) {
    case NameVerdict::UnknownExtension: return texts().unknownExtension;
    case NameVerdict::Device: return texts().deviceName;
    default: return texts().invalidName;
    }
}

int refuse(const WideText& text, bool boxAllowed, int exitCode) {
    reportProblem(text.text(), boxAllowed);
    return exitCode;
}

void copyPin(HWND owner, const Picture& picture) { copyWholePicture(owner, picture); }
void savePin(HWND owner, const Picture& picture) { saveWholePicture(owner, picture, DEFAULT_JPEG_QUALITY); }

// The tool started again by itself to show a pin: no overlay, no claim.
int runPin(const wchar_t* sectionText) {
    static const PinCommands commands = {copyPin, savePin};
    HANDLE section = nullptr;
    if (!parsePinHandle(sectionText, section))
        return refuse(formatText(texts().badArguments, {texts().pinNeedsHandle}), true, EXIT_BAD_ARGUMENTS);
    if (!runPinMode(section, commands)) return refuse(formatText(texts().pinFailed, {}), true, EXIT_START_FAILED);
    return EXIT_TAKEN;
}

int runInteractive(const Options& options, const Box& screen) {
    const bool boxAllowed = !options.outPath;
    if (!canHoldPicture(screen.width(), screen.height())) {
        WideText size;
        size.appendNumber(screen.width()).append(L" × ").appendNumber(screen.height());
        return refuse(formatText(texts().screenTooLarge, {size.text()}), boxAllowed, EXIT_START_FAILED);
    }
    // The picture is taken before anything of ours is on screen.
    Picture frozen;
    Picture back;
    if (!grabScreen(frozen, screen))
        return refuse(formatText(grabFailureText(frozen), {}), boxAllowed, EXIT_START_FAILED);
    if (!back.create(screen.width(), screen.height()))
        return refuse(formatText(texts().grabFailed, {}), boxAllowed, EXIT_START_FAILED);
    WindowFinder windows;
    windows.snapshot();
    OverlaySettings settings;
    settings.hasBox = options.hasRegion;
    settings.box = options.region;
    settings.savePath = options.outPath;
    settings.jpegQuality = options.jpegQuality;
    Overlay overlay(frozen, back, screen, windows, settings);
    if (!overlay.create()) return refuse(formatText(texts().noWindow, {}), boxAllowed, EXIT_START_FAILED);
    const int exitCode = overlay.run();
    overlay.keepTaken();
    // A script that named the file hears why on standard error.
    if (exitCode == EXIT_SAVE_FAILED) reportProblem(overlay.failure(), false);
    Box longRegion;
    if (overlay.longCaptureChosen(longRegion)) {
        // Around the region the screen stays as the overlay showed it.
        dimPicture(frozen, back);
        return runLongCapture(longRegion, screen, back, options.jpegQuality, overlay.window());
    }
    return exitCode;
}

}  // namespace

namespace {

int runTool() {
    const Options options = parseCommandLine(GetCommandLineW());
    // A script that names a file must never wait on a message box.
    const bool boxAllowed = !options.outPath;
    if (!options.valid()) {
        const WideText why = formatText(argumentErrorText(options.error), {options.errorWord});
        return refuse(formatText(texts().badArguments, {why.text()}), boxAllowed, EXIT_BAD_ARGUMENTS);
    }
    if (options.help) {
        showUsage();
        return EXIT_TAKEN;
    }
    if (options.pinSection) return runPin(options.pinSection);
    if (options.outPath) {
        const NameVerdict verdict = checkOutputName(options.outPath);
        if (verdict != NameVerdict::Fine)
            return refuse(formatText(nameRefusalText(verdict), {options.outPath}), false, EXIT_NAME_REFUSED);
    }
    // --last saves a picture the history holds already.
    if (options.noHistory || options.last) turnHistoryOff();
    if (options.last) return captureUnattended(options);
    // The overlay is claimed only after the delay: a copy waiting with nothing
    // on the screen must not turn away one that the user starts meanwhile.
    if (options.delaySeconds) Sleep(static_cast<DWORD>(options.delaySeconds) * 1000);
    // The second copy only says so on a stream: the first one's overlay is in front.
    OverlayClaim claim;
    if (!options.unattended() && !claim.claim())
        return refuse(formatText(texts().alreadyRunning, {}), false, EXIT_ALREADY_RUNNING);
    const Box screen = virtualScreen();
    if (options.hasRegion) {
        const RegionFit fit = regionFit(options.region, screen);
        if (fit != RegionFit::Inside) {
            const WideText region = regionText(options.region), whole = regionText(screen);
            const wchar_t* pattern = fit == RegionFit::Outside ? texts().regionOutside : texts().regionPartlyOutside;
            return refuse(formatText(pattern, {region.text(), whole.text()}), boxAllowed, EXIT_REGION_OFF_SCREEN);
        }
    }
    if (!options.unattended()) return runInteractive(options, screen);
    // Unattended copies do not claim the overlay, so several can run at once;
    // but a shown overlay would be in their picture.
    if (overlayOfAnotherCopy()) return refuse(formatText(texts().alreadyRunning, {}), false, EXIT_ALREADY_RUNNING);
    return captureUnattended(options);
}

}  // namespace

// The program starts here, without the C runtime's start-up code: the tool
// has no global constructors, no thread-local data and no use for argv or
// the runtime's exception handler, and leaving them out keeps it small.
// Windows may enter with the stack aligned to 4 bytes only.
extern "C" __attribute__((force_align_arg_pointer, noreturn)) void regionCaptureStart() { ExitProcess(runTool()); }
