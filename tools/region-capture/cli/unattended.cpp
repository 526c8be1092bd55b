#include "cli/unattended.h"

#include "base/exit_codes.h"
#include "base/picture.h"
#include "cli/reporting.h"
#include "output/saving.h"
#include "base/texts.h"

const wchar_t* grabFailureText(const Picture& attempt) {
    return attempt.width() ? texts().screenUnreadable : texts().grabFailed;
}

int captureUnattended(const Options& options) {
    const Box& region = options.region;
    Picture picture;
    if (!canHoldPicture(region.width(), region.height()) || !grabScreen(picture, region)) {
        reportProblem(grabFailureText(picture), false);
        return EXIT_START_FAILED;
    }
    const DWORD error = savePicture(picture, Box{0, 0, region.width(), region.height()}, options.outPath,
                                    options.jpegQuality);
    if (error) {
        reportProblem(saveFailureText(options.outPath, error).text(), false);
        return EXIT_SAVE_FAILED;
    }
    return EXIT_TAKEN;
}
