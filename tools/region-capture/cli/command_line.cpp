#include "cli/command_line.h"

#include <stdlib.h>
#include <wchar.h>

#include "base/region_text.h"
#include "pin/pin_handover.h"

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The program name ends at the next blank, or at the closing quote; it
// has no escapes.
const wchar_t* skipProgramName(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        return *line ? line + 1 : line;
    }
    while (*line && !isBlank(*line)) ++line;
    return line;
}

// Unquotes the next argument into out (which has room for it); returns the
// rest of the line, or nullptr when no argument is left. Backslashes are
// literal unless they come before a quote: 2n of them then give n and the
// quote opens or closes, 2n+1 give n and a literal quote; "" inside quotes
// is one quote.
const wchar_t* nextWord(const wchar_t* line, wchar_t* out) {
    while (isBlank(*line)) ++line;
    if (!*line) return nullptr;
    bool quoted = false;
    while (*line && (quoted || !isBlank(*line))) {
        int backslashes = 0;
        while (*line == L'\\') {
            ++backslashes;
            ++line;
        }
        if (*line != L'"') {
            while (backslashes--) *out++ = L'\\';
            if (*line && (quoted || !isBlank(*line))) *out++ = *line++;
            continue;
        }
        for (int i = 0; i < backslashes / 2; ++i) *out++ = L'\\';
        if (backslashes % 2) {
            *out++ = L'"';
        } else if (quoted && line[1] == L'"') {
            *out++ = L'"';
            ++line;
        } else {
            quoted = !quoted;
        }
        ++line;
    }
    *out = L'\0';
    return line;
}

bool readWholeNumber(const wchar_t* text, int low, int high, int& value) {
    return readNumber(text, value) && !*text && value >= low && value <= high;
}

// The options that are a word alone.
bool* flagOf(Options& options, const wchar_t* word) {
    static const struct {
        const wchar_t* word;
        bool Options::*flag;
    } FLAGS[] = {{L"--scroll", &Options::scroll}, {L"--last", &Options::last}, {L"--no-history", &Options::noHistory}};
    for (const auto& row : FLAGS)
        if (wcscmp(word, row.word) == 0) return &(options.*row.flag);
    return nullptr;
}

void refuse(Options& options, ArgumentError error, const wchar_t* word) {
    options.error = error;
    options.errorWord = word;
}

}  // namespace

Options parseCommandLine(const wchar_t* commandLine) {
    Options options;
    const wchar_t* rest = skipProgramName(commandLine ? commandLine : L"");
    // Unquoted words never grow, so the line's length holds them all.
    options.words.reset(static_cast<wchar_t*>(malloc((wcslen(rest) + 2) * sizeof(wchar_t))));
    if (!options.words) {
        refuse(options, ArgumentError::UnknownArgument, L"");
        return options;
    }
    wchar_t* next = options.words.get();
    bool seenDelay = false, seenQuality = false;
    // Each option's value is the word after it.
    auto value = [&](const wchar_t*& word) {
        rest = nextWord(rest, next);
        word = next;
        if (rest) next += wcslen(next) + 1;
        return rest != nullptr;
    };
    const wchar_t* word = nullptr;
    while (options.valid() && value(word)) {
        const wchar_t* option = word;
        const wchar_t* argument = nullptr;
        if (wcscmp(option, L"--help") == 0 || wcscmp(option, L"/?") == 0) {
            options.help = true;
        } else if (wcscmp(option, L"--out") == 0) {
            if (options.outPath) refuse(options, ArgumentError::Repeated, option);
            else if (!value(argument) || !*argument) refuse(options, ArgumentError::OutNeedsPath, option);
            else options.outPath = argument;
        } else if (wcscmp(option, L"--region") == 0) {
            if (options.hasRegion) refuse(options, ArgumentError::Repeated, option);
            else if (!value(argument) || !readRegion(argument, options.region) || *argument)
                refuse(options, ArgumentError::RegionNeedsBox, option);
            else options.hasRegion = true;
        } else if (wcscmp(option, L"--delay") == 0) {
            if (seenDelay) refuse(options, ArgumentError::Repeated, option);
            else if (!value(argument) || !readWholeNumber(argument, 0, MAX_DELAY_SECONDS, options.delaySeconds))
                refuse(options, ArgumentError::DelayNeedsSeconds, option);
            seenDelay = true;
        } else if (wcscmp(option, L"--quality") == 0) {
            if (seenQuality) refuse(options, ArgumentError::Repeated, option);
            else if (!value(argument) || !readWholeNumber(argument, 1, 100, options.jpegQuality))
                refuse(options, ArgumentError::QualityNeedsNumber, option);
            seenQuality = true;
        } else if (bool* flag = flagOf(options, option)) {
            if (*flag) refuse(options, ArgumentError::Repeated, option);
            *flag = true;
        } else if (wcscmp(option, PIN_SWITCH) == 0 && !options.pinSection && value(argument)) {
            options.pinSection = argument;
        } else {
            refuse(options, ArgumentError::UnknownArgument, option);
        }
    }
    // --last saves, so it needs the file.
    if (options.valid() && options.last && !options.outPath) refuse(options, ArgumentError::OutNeedsPath, L"--last");
    return options;
}
