// Declares one dependency of the drawing-update graph: the node behind a listener comes to depend on the node
// behind an observable.
#pragma once
#include "VekExport.h"
#include "VekStatus.h"

class VekBaseUnknown;

class VEK_TESTED_INTERNAL VekDrwUpdateToolbox {
public:
    // 0, or 0x8000FFFF with a failed check (null argument, missing interface, refused dependency).
    static HRESULT AddUpdateDependency(VekBaseUnknown* listener, VekBaseUnknown* observable);
};
