#pragma once
#include "base/picture.h"
#include "cli/command_line.h"

// Takes options.region from the screen (with options.last: the history's
// newest picture, damaged entries skipped and said) and saves it to
// options.outPath, showing nothing and asking nothing; problems go to
// standard error. Returns the exit code: 1 when the history holds none.
int captureUnattended(const Options& options);
