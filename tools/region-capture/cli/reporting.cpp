#include "cli/reporting.h"

#include "cli/standard_streams.h"
#include "base/texts.h"
#include "base/wide_text.h"

void reportProblem(const wchar_t* text, bool boxAllowed, HWND owner) {
    const WideText line = formatText(L"region-capture: %1\n", {text});
    if (writeToStream(Stream::Error, line.text())) return;
    if (boxAllowed) MessageBoxW(owner, text, texts().title, MB_OK | MB_ICONERROR | MB_TOPMOST);
}

void showUsage() {
    const WideText text = formatText(L"%1\n", {texts().usage});
    if (writeToStream(Stream::Output, text.text())) return;
    MessageBoxW(nullptr, texts().usage, texts().title, MB_OK | MB_ICONINFORMATION);
}
