#include "scroll/scroll_texts.h"

#include "base/texts.h"

namespace {

const ScrollTexts ENGLISH = {
    L"Long capture - Enter: copy, Ctrl+S: save, F3: pin, Esc: drop",
    L"The long capture stopped at its limit of %1 pixels.",
    L"The content changed other than by scrolling; the long capture ends there.",
    L"The long capture failed: not enough memory, or the screen could not be read.",
};

const ScrollTexts CHINESE = {
    L"长截图 - Enter: 复制，Ctrl+S: 保存，F3: 钉住，Esc: 放弃",
    L"长截图已达 %1 像素的长度上限。",
    L"内容的变化不是滚动，长截图到此为止。",
    L"长截图失败：内存不足或无法读取屏幕。",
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
