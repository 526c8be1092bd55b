#include "scroll/scroll_texts.h"

#include "base/exit_codes.h"
#include "base/texts.h"

int scrollEndExitCode(ScrollEnd end) {
    if (end == ScrollEnd::Failed) return EXIT_START_FAILED;
    return scrollEndIsWhole(end) ? EXIT_TAKEN : EXIT_INCOMPLETE;
}

WideText scrollEndNote(ScrollEnd end) {
    WideText limit;
    limit.appendNumber(LONG_CAPTURE_LIMIT);
    switch (end) {
    case ScrollEnd::Full: return formatText(texts().longLimitReached, {limit.text()});
    case ScrollEnd::Lost: return formatText(texts().longNotJoined, {});
    case ScrollEnd::Changing: return formatText(texts().longChanging, {});
    case ScrollEnd::NotAnswering: return formatText(texts().longNotAnswering, {});
    case ScrollEnd::NotScrolled: return formatText(texts().longNotScrolled, {});
    case ScrollEnd::Failed: return formatText(texts().longFailed, {});
    default: return WideText();
    }
}
