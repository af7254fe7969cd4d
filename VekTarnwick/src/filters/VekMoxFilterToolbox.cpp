#include "VekMoxFilterToolbox.h"

#include "VekAssert.h"
#include "VekIMoxViewVisuFilter.h"

HRESULT VekMoxFilterToolbox::UpdateAssociatedFilter(VekBaseUnknown* view) {
    if (view == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekIMoxViewVisuFilter_var visu(view);
    if (!visu) return S_OK;
    void* raw = nullptr;
    if (FAILED(visu->GetFilter(IID_VekBaseUnknown, &raw))) {
        VEK_ASSERT_BOOL("");
        return E_UNEXPECTED;
    }
    VekBaseUnknown_var filter = VekBaseUnknown_var::Adopt(static_cast<VekBaseUnknown*>(raw));
    if (!filter) return S_OK;
    // Filters are applied by the filter subsystem, which this library does not hold yet.
    VEK_ASSERT_MSG("Not Implemented");
    return E_NOTIMPL;
}
