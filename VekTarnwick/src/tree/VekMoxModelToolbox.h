// Finds the view set that holds a view: through the view's sheet, or by searching the whole layout.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekIView.h"
#include "VekStatus.h"

class VEK_TESTED_INTERNAL VekMoxModelToolbox {
public:
    // The view's set, queried for iid into *out (with a reference). The two fixed views (types 0 and 13) belong to
    // no set: S_FALSE and a null *out. 0x80004005 when the view's sheet has no view-set manager; otherwise the
    // manager's answer. 0x8000FFFF (logged) for a null view or out pointer.
    static HRESULT GetViewSet(VekIView* view, const VekIID& iid, void** out);
    // The implementation object of the first set (sheets, then sets, then views, in order) that lists the object,
    // or null. Not a counted reference.
    static VekBaseUnknown* FindViewSetOfView(VekBaseUnknown* object);
};
