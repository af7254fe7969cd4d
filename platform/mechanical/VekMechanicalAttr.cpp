/*
 * Reads and writes feature attributes by name, with a Slot resolving each name to an access and a
 * key for the length of one call. PlaneValues flattens a plane into nine doubles, and ReadPlane
 * rebuilds one from the same order through GetDoubles.
 */
#include "VekMechanicalAttr.h"

#include "VekISpecAttrAccess.h"

namespace {

// The access and the key of a declared attribute; the key's reference is kept by the holder.
struct Slot {
    VekISpecAttrAccess_var access;
    VekISpecAttrKey_var key;
    Slot(VekBaseUnknown* feature, const char* name) {
        // Leaves both handles empty, so Ok is false and Refusal gives E_INVALIDARG.
        if (feature == nullptr || name == nullptr) return;
        access = feature;
        if (access) key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(name));
    }
    // Meaningful only when Ok is false: an access without a key means the name was not found, no
    // access means the feature itself was unusable.
    HRESULT Refusal() const { return access ? E_ACCESSDENIED : E_INVALIDARG; }
    bool Ok() const { return access && key; }
};

}  // namespace

HRESULT VekMechanicalAttr::GetDoubles(VekBaseUnknown* feature, const char* name, VekListOfDouble& values) {
    Slot s(feature, name);
    return s.Ok() ? s.access->GetListOfDoubles(s.key.get(), values) : s.Refusal();
}

HRESULT VekMechanicalAttr::SetDoubles(VekBaseUnknown* feature, const char* name, const VekListOfDouble& values) {
    Slot s(feature, name);
    return s.Ok() ? s.access->SetListOfDoubles(s.key.get(), values) : s.Refusal();
}

HRESULT VekMechanicalAttr::GetFeatures(VekBaseUnknown* feature, const char* name,
                                       VekListValVekISpecObject_var& values) {
    Slot s(feature, name);
    if (!s.Ok()) return s.Refusal();
    if (!s.access->TestAttributeValue(s.key.get())) return S_OK;
    return s.access->GetListOfSpecObjects(s.key.get(), values);
}

HRESULT VekMechanicalAttr::AppendFeature(VekBaseUnknown* feature, const char* name, VekISpecObject* value) {
    Slot s(feature, name);
    return s.Ok() ? s.access->SetSpecObject(s.key.get(), value, 0) : s.Refusal();
}

VekListOfDouble VekMechanicalAttr::PlaneValues(const VekMathPlane& plane) {
    VekMathVector d1, d2;
    plane.GetDirections(d1, d2);
    // Origin (1,2,3) with directions (1,0,0) and (0,1,0) is stored as 1,2,3,1,0,0,0,1,0. ReadPlane
    // depends on this order.
    double v[9];
    plane.GetOrigin().GetCoord(v[0], v[1], v[2]);
    d1.GetCoord(v[3], v[4], v[5]);
    d2.GetCoord(v[6], v[7], v[8]);
    VekListOfDouble values;
    for (double x : v) values.Append(x);
    return values;
}

HRESULT VekMechanicalAttr::ReadPlane(VekBaseUnknown* feature, const char* name, VekMathPlane& plane) {
    VekListOfDouble data;
    if (GetDoubles(feature, name, data) != S_OK || data.Size() != 9) return E_FAIL;
    double v[9];
    // The list counts from 1, the array from 0: v[0] comes from data[1] and v[8] from data[9].
    for (int i = 0; i < 9; ++i) v[i] = data[i + 1];
    VekMathPlane read;
    // Set checks the values on a local plane, so the caller's plane keeps its old value when they
    // are refused.
    if (FAILED(read.Set(v, v + 3, v + 6))) return E_FAIL;
    plane = read;
    return S_OK;
}
