#include "VekMoxFilterToolbox.h"

#include "VekAssert.h"
#include "VekIMoxViewVisuFilter.h"

HRESULT VekMoxFilterToolbox::UpdateAssociatedFilter(VekBaseUnknown* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekIMoxViewVisuFilter_var visu(view);
    if (!visu) return S_OK;
    VekBaseUnknown_var filter;
    VEK_ENSURE_TRUE(SUCCEEDED(visu->GetFilter(IID_VekBaseUnknown, VekOut(filter))), "", E_UNEXPECTED);
    if (!filter) return S_OK;
    // Filters are applied by the filter subsystem, which this library does not hold yet.
    return VekNotImplemented();
}
