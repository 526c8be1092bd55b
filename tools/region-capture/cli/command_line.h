#pragma once
#include <memory>

#include "base/geometry.h"
#include "win32/heap_text.h"

enum class ArgumentError { None, UnknownArgument, OutNeedsPath, RegionNeedsBox, DelayNeedsSeconds, QualityNeedsNumber, Repeated };

constexpr int DEFAULT_JPEG_QUALITY = 90;
constexpr int MAX_DELAY_SECONDS = 3600;

// What the tool was asked to do. Started without arguments it copies the
// chosen box to the clipboard.
struct Options {
    bool help = false;
    ArgumentError error = ArgumentError::None;
    const wchar_t* errorWord = nullptr;  // the argument that was not understood
    const wchar_t* outPath = nullptr;    // --out FILE: save there instead of copying
    bool hasRegion = false;              // --region X,Y,W,H on the virtual screen
    Box region{0, 0, 0, 0};
    int delaySeconds = 0;                // --delay SECONDS before the screen is taken
    int jpegQuality = DEFAULT_JPEG_QUALITY;
    bool scroll = false;                 // --scroll: a long capture of what scrolls under the region
    bool last = false;                   // --last: the history's newest picture saved to --out again
    bool noHistory = false;              // --no-history: nothing kept in the history
    const wchar_t* pinSection = nullptr;  // --pin HANDLE: the tool started again to show a pin
    std::unique_ptr<wchar_t[], FreeDeleter> words;  // the arguments the pointers above point into

    bool valid() const { return error == ArgumentError::None; }
    // With both a file and a region nothing needs the user: no window at all.
    bool unattended() const { return outPath && hasRegion; }
};

// Reads a whole Windows command line, program name first, with the quoting
// rules of CommandLineToArgvW.
Options parseCommandLine(const wchar_t* commandLine);
