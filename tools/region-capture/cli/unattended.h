#pragma once
#include "base/picture.h"
#include "cli/command_line.h"

// Takes options.region from the screen and saves it to options.outPath,
// showing nothing and asking nothing; problems go to standard error.
// Returns the exit code.
int captureUnattended(const Options& options);
