/*
 * Rebuilds an annotation view's plane from nine stored doubles.
 */
#include "VekNuxViewExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekNuxViewExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "VekNuxView",
                 "VekAnnotation")

HRESULT VekNuxViewExt::GetPlane(VekMathPlane** plane) {
    if (plane == nullptr) return E_INVALIDARG;
    *plane = nullptr;
    VekListOfDouble v;
    // The list counts from 1: origin in 1 to 3, first direction in 4 to 6, second in 7 to 9. Any
    // other size leaves the pointer null.
    if (VekSpecAttrByName::GetDoubles(GetOwner(), PlaneAttr, v) != S_OK || v.Size() != 9) return S_OK;
    VekMathPlane read;
    const double o[3] = {v[1], v[2], v[3]}, d1[3] = {v[4], v[5], v[6]}, d2[3] = {v[7], v[8], v[9]};
    if (FAILED(read.Set(o, d1, d2))) return S_OK;
    *plane = new VekMathPlane(read);
    return S_OK;
}
