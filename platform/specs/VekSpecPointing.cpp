#include "VekSpecPointing.h"

#include "VekAssert.h"
#include "VekFeature.h"

HRESULT VekSpecPointing::GetAccess(VekBaseUnknown* feature, VekListValVekISpecObject_var& out) {
    VekFeature* f = VekFeature::FromUnknown(feature);
    VEK_ENSURE_POINTER(f, E_INVALIDARG);
    for (VekFeature* p : f->PointingFeatures())
        if (!p->IsDeleted()) out.Append(VekISpecObject_var(static_cast<VekBaseObject*>(p)));
    return S_OK;
}
