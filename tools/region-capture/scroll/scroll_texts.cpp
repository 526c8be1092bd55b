#include "scroll/scroll_texts.h"

#include "base/texts.h"

namespace {

const ScrollTexts ENGLISH = {
    L"Long capture: Enter or Ctrl+C copies, Ctrl+S saves, F3 pins, Esc drops it",
    L"The long capture reached its limit of %1 pixels; what follows was not taken.",
    L"The content changed other than by scrolling; the long capture ends with what was joined before.",
    L"The long capture could not be taken: not enough memory, or the screen could not be read.",
};

const ScrollTexts CHINESE = {
    L"长截图：Enter 或 Ctrl+C 复制，Ctrl+S 保存，F3 钉在屏幕上，Esc 放弃",
    L"长截图已达 %1 像素的长度上限，之后的内容未截取。",
    L"内容的变化不是滚动，长截图只保留此前拼接好的部分。",
    L"无法进行长截图：内存不足，或无法读取屏幕。",
};

}  // namespace

const ScrollTexts& scrollTexts() {
    return &texts() == &textsFor(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)) ? CHINESE : ENGLISH;
}

WideText scrollEndNote(ScrollEnd end) {
    WideText limit;
    limit.appendNumber(LONG_CAPTURE_LIMIT);
    switch (end) {
    case ScrollEnd::Full: return formatText(scrollTexts().limitReached, {limit.text()});
    case ScrollEnd::Lost: return formatText(scrollTexts().notJoined, {});
    case ScrollEnd::Failed: return formatText(scrollTexts().failed, {});
    default: return WideText();
    }
}
