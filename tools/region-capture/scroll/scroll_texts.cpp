#include "scroll/scroll_texts.h"

#include "base/texts.h"

WideText scrollEndNote(ScrollEnd end) {
    WideText limit;
    limit.appendNumber(LONG_CAPTURE_LIMIT);
    switch (end) {
    case ScrollEnd::Full: return formatText(texts().longLimitReached, {limit.text()});
    case ScrollEnd::Lost: return formatText(texts().longNotJoined, {});
    case ScrollEnd::Failed: return formatText(texts().longFailed, {});
    default: return WideText();
    }
}
