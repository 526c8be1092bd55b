#pragma once

// The tool's exit codes; --help and the README list them.
enum ExitCode : int {
    EXIT_TAKEN = 0,              // the picture was copied or saved
    EXIT_CANCELLED = 1,          // the user cancelled
    EXIT_BAD_ARGUMENTS = 2,      // the command line was not understood
    EXIT_REGION_OFF_SCREEN = 3,  // --region is not wholly on the screen
    EXIT_NAME_REFUSED = 4,       // the file name is a device or has no image extension
    EXIT_SAVE_FAILED = 5,        // the file could not be written; an existing one is kept as it was
    EXIT_ALREADY_RUNNING = 6,    // another copy is choosing a region; it was brought to the front
    EXIT_START_FAILED = 7,       // the screen could not be taken or no window could be made
    EXIT_INCOMPLETE = 8,         // a long capture that is not the whole content; what was joined is kept
};
