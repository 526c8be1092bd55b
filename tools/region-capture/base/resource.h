#pragma once

// The tool's resources, named in region_capture.rc and loaded by the rooms:
// icons from 1, bitmaps from 100. The manifest keeps the number Windows
// looks for (1, from <winuser.h>'s CREATEPROCESS_MANIFEST_RESOURCE_ID).
#define IDI_REGION_CAPTURE 1  // the launcher's icon; the overlay's and the pin's classes use it
#define IDB_TOOLBAR 100       // the editor's toolbar pictures
