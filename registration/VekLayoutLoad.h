// What the library sets up when it is loaded, besides its registrations: switches read once, process-wide handles.
#pragma once
#include "VekExport.h"
#include "VekWeakRef.h"

class VEK_EXPORT VekLayoutLoad {
public:
    // Presence of "OLD_VIEWMOX_CREATION", read once when the library is loaded.
    static bool OldViewMoxCreation();
    // The current grid manager: empty at load, set from outside; a weak reference so that it never keeps the
    // manager alive.
    static VekBaseUnknown_WR& CurrentGridManager();
};
