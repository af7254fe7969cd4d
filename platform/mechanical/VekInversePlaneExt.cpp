/*
 * Computes the inverted plane from its source plane at each read, so a change of the source shows
 * at the next GetPlane without any copy kept here.
 */
#include "VekInversePlaneExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekInversePlaneExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "InversePlane",
                 "VekMechanical")

HRESULT VekInversePlaneExt::GetPlane(VekMathPlane& plane) {
    VekISpecObject_var inversed;
    if (FAILED(GetInversedElement(inversed))) return E_FAIL;
    VekIMfPlane_var source(inversed);
    // Filled locally first, so a failed read leaves the caller's plane untouched.
    VekMathPlane read;
    if (!source || FAILED(source->GetPlane(read))) return E_FAIL;
    if (GetOrientation() == -1) {
        VekMathVector d1, d2;
        read.GetDirections(d1, d2);
        // Directions (1,0,0) and (0,1,0), normal (0,0,1), become (-1,0,0) and (0,1,0), normal
        // (0,0,-1).
        read = VekMathPlane(read.GetOrigin(), d1 * -1.0, d2);
    }
    plane = read;
    return S_OK;
}

HRESULT VekInversePlaneExt::SetPlane(const VekMathPlane&) { return E_ACCESSDENIED; }

HRESULT VekInversePlaneExt::GetInversedElement(VekISpecObject_var& element) {
    element = VekSpecAttrByName::GetLink(GetOwner(), "InversedPlane");
    return element ? S_OK : E_FAIL;
}

int VekInversePlaneExt::GetOrientation() {
    int orientation = 1;
    // An unreadable orientation counts as 1, and GetPlane then returns the source plane unchanged.
    return SUCCEEDED(VekSpecAttrByName::GetInt(GetOwner(), "Orientation", orientation)) ? orientation : 1;
}

HRESULT VekInversePlaneExt::GetBodyResult(VekBaseUnknown_var& body) {
    body = GetOwner();
    return S_OK;
}
