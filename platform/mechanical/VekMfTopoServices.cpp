#include "VekMfTopoServices.h"

#include "VekAssert.h"
#include "VekPlane.h"

HRESULT VekMfTopoServices::GetMathPlane(VekBaseUnknown* body, VekMathPlane& plane) {
    VEK_ENSURE_POINTER(body, E_INVALIDARG);
    VekPlane_var planar(body);
    return planar ? planar->GetMathPlane(plane) : E_FAIL;
}
