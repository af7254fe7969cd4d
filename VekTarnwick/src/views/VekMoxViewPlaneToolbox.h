// Changes the plane or the placing of a view from outside the view. Bringing a view's positioning link up to date
// sets its reference view again, so that the host places the view from where its reference now stands.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekVar.h"

class VEK_EXPORT VekMoxViewPlaneToolbox {
public:
    // S_OK also when the view has no reference view or is not aligned with it (nothing to do); E_UNEXPECTED
    // (logged) for a null view, a view without positioning link or a link that cannot be read or set again.
    static HRESULT UpdateViewLink(const VekBaseUnknown_var& view);
};
