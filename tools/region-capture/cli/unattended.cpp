#include "cli/unattended.h"

#include "base/exit_codes.h"
#include "base/picture.h"
#include "cli/reporting.h"
#include "output/history.h"
#include "output/saving.h"
#include "base/texts.h"
#include "scroll/scroll_texts.h"

namespace {

void sayDamaged(const wchar_t* path) { reportProblem(formatText(texts().historyDamaged, {path}).text(), false); }

}  // namespace

int captureUnattended(const Options& options) {
    const Box& region = options.region;
    Picture picture;
    int taken = EXIT_TAKEN;
    if (options.last) {
        if (!loadNewestFromHistory(picture, sayDamaged)) {
            reportProblem(texts().historyEmpty, false);
            return EXIT_CANCELLED;
        }
    } else if (options.scroll) {
        ScrollSettings settings;
        settings.region = region;
        const ScrollEnd end = captureScrolling(settings, picture);
        const WideText note = scrollEndNote(end);
        if (note.length()) reportProblem(note.text(), false);
        if (end == ScrollEnd::Failed) return EXIT_START_FAILED;
        taken = scrollEndExitCode(end);
    } else if (!canHoldPicture(region.width(), region.height()) || !grabScreen(picture, region)) {
        reportProblem(grabFailureText(picture), false);
        return EXIT_START_FAILED;
    }
    const Box whole{0, 0, picture.width(), picture.height()};
    const DWORD error = savePicture(picture, whole, options.outPath, options.jpegQuality);
    if (error) {
        reportProblem(saveFailureText(options.outPath, error).text(), false);
        return EXIT_SAVE_FAILED;
    }
    keepInHistory(picture, whole, region);
    return taken;
}
