#pragma once
// The whole test-support layer at once, for the tests that still take it whole.
#include "support/child_process.h"
#include "support/files.h"
#include "support/handles.h"
#include "support/input.h"
#include "support/launcher.h"
#include "support/own_windows.h"
#include "support/waiting.h"
#include "support/window_search.h"
