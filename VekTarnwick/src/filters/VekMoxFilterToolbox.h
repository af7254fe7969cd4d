// Services of the visualization filters that the layout tree calls: re-applying a view's filter after its update.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekStatus.h"

class VEK_EXPORT VekMoxFilterToolbox {
public:
    // Re-applies the filter of a view. A null view: E_UNEXPECTED (logged). A view without filter interface or
    // without filter is left alone: S_OK. An unreadable filter: E_UNEXPECTED (logged). Applying a filter is not
    // offered yet: E_NOTIMPL (logged), so a caller never takes it for done.
    static HRESULT UpdateAssociatedFilter(VekBaseUnknown* view);
};
