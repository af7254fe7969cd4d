/*
 * Finds what a profile, plane or axis is made on by following links stored under attribute names
 * on the owner. The profile getters hand out the linked object itself through GiveLink, while the
 * plane and axis go one step further through GiveDefiningElement, from the subset to its first
 * input. Nothing is kept between calls.
 */
#include "VekLayoutObjectAccessExt.h"

#include "VekAssert.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekMoxProfileAccessExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ProfileMox, "VekMechanical")
VEK_DEFINE_CLASS(VekMoxPlaneAccessExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "PlaneMox",
                 "VekMechanical")
VEK_DEFINE_CLASS(VekMoxAxisAccessExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "AxisMox",
                 "VekMechanical")

namespace {

// Hands out a link of the object, with a reference; E_FAIL when there is none.
HRESULT GiveLink(VekBaseUnknown* object, const char* attribute, VekBaseUnknown** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = VekSpecAttrByName::GetLink(object, attribute).Detach();
    // Detach has moved the handle's reference into the out pointer, so the caller must release it.
    return *out ? S_OK : E_FAIL;
}

// The first input of the subset the object is made on.
HRESULT GiveDefiningElement(VekBaseUnknown* object, const char* subsetAttribute, VekBaseUnknown** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekBaseUnknown_var subset = VekSpecAttrByName::GetLink(object, subsetAttribute);
    VekListValVekISpecObject_var inputs;
    // The list counts from 1, so the empty test must come before inputs[1] is read. A null first
    // entry fails like an empty list, with the out pointer already null.
    if (!subset || FAILED(VekSpecAttrByName::GetFeatures(subset.get(), "InputGeoms", inputs)) || inputs.IsEmpty() ||
        !inputs[1])
        return E_FAIL;
    *out = VekBaseUnknown_var(inputs[1]->GetImpl()).Detach();
    return S_OK;
}

}  // namespace

HRESULT VekMoxProfileAccessExt::GetSubset(VekBaseUnknown** subset) {
    return GiveLink(GetOwner(), "ProfileSubset", subset);
}

HRESULT VekMoxProfileAccessExt::GetProfilePlane(VekBaseUnknown** plane) {
    return GiveLink(GetOwner(), "ProfilePlane", plane);
}

HRESULT VekMoxProfileAccessExt::SetProfilePlane(VekBaseUnknown* plane) {
    const HRESULT rc = VekSpecAttrByName::SetLink(GetOwner(), "ProfilePlane", plane);
    // Other success codes are folded into S_OK; failures pass through unchanged.
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekMoxPlaneAccessExt::Get2DElement(VekBaseUnknown** element) {
    return GiveDefiningElement(GetOwner(), "PlaneSubset", element);
}

HRESULT VekMoxAxisAccessExt::Get2DElement(VekBaseUnknown** element) {
    return GiveDefiningElement(GetOwner(), "AxisSubset", element);
}
