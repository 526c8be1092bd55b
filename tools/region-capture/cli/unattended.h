#pragma once
#include "base/picture.h"
#include "cli/command_line.h"

// Takes options.region from the screen and saves it to options.outPath,
// showing nothing and asking nothing; problems go to standard error.
// Returns the exit code.
int captureUnattended(const Options& options);
// --last: saves the history's newest picture to options.outPath, as an
// unattended capture saves; damaged entries are skipped and said. Exit code
// 1 when the history holds none.
int saveLastCapture(const Options& options);

// Why grabScreen failed with this picture: it could not be made (memory),
// or the screen could not be read (locked, disconnected, its display gone).
const wchar_t* grabFailureText(const Picture& attempt);
