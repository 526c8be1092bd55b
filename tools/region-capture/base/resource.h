#pragma once

// The editor's resources in the tool's resource script.
#define IDB_TOOLBAR 100
