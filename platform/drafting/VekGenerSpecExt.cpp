#include "VekGenerSpecExt.h"

#include "VekAssert.h"
#include "VekISketch.h"

VEK_DEFINE_CLASS(VekGenerSpecExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

HRESULT VekGenerSpecExt::GetPlane(VekMathPlane& plane) {
    VekISketch_var sketch(GetOwner());
    VEK_ENSURE_HANDLE(sketch, E_UNEXPECTED);
    double o[3], a[3], b[3];
    const HRESULT rc = sketch->GetAxisData(o, a, b);
    if (FAILED(rc)) return rc;
    return plane.Set(o, a, b);
}

HRESULT VekGenerSpecExt::SetPlane(const VekMathPlane& plane) {
    VekISketch_var sketch(GetOwner());
    VEK_ENSURE_HANDLE(sketch, E_UNEXPECTED);
    VekMathVector first, second;
    plane.GetDirections(first, second);
    double o[3], a[3], b[3];
    plane.GetOrigin().GetCoord(o[0], o[1], o[2]);
    first.GetCoord(a[0], a[1], a[2]);
    second.GetCoord(b[0], b[1], b[2]);
    return sketch->SetAxisData(o, a, b);
}
