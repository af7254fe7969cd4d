#include "VekEMoxSubsetGeoms.h"

#include "VekI2DWFGeometry.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekMoxProfileListToolbox.h"
#include "VekMoxServices.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetGeoms, VekMetaClass::KindStatelessExtension, VekIMoxProfileGeoms::MetaObject(),
                        VekTypeName::SubsetMox)

namespace {

// The list attribute's items appended to out; E_FAIL without access, key or list.
HRESULT ReadList(VekBaseUnknown* subset, VekISpecAttrKey* key, VekListValVekBaseUnknown_var& out) {
    VekISpecAttrAccess_var access(subset);
    if (!access || !access->HasAttribute(key)) return E_FAIL;
    VekListValVekISpecObject_var items;
    if (access->GetListOfSpecObjects(key, items) != S_OK) return E_FAIL;
    for (const VekISpecObject_var& item : items) out.Append(VekBaseUnknown_var(item.get()));
    return S_OK;
}

}  // namespace

HRESULT VekEMoxSubsetGeoms::GetInputGeoms(VekListValVekBaseUnknown_var& items) {
    return ReadList(GetOwner(), VekKeySetPellwise::GetKeySubsetMoxInputGeoms(), items);
}

HRESULT VekEMoxSubsetGeoms::GetOutputGeoms(VekListValVekBaseUnknown_var& items) {
    return ReadList(GetOwner(), VekKeySetPellwise::GetKeySubsetMoxOutputGeoms(), items);
}

HRESULT VekEMoxSubsetGeoms::SetInputGeoms(VekListValVekBaseUnknown_var& items, int mode) {
    if (items.IsEmpty() || (mode != 0 && mode != 1)) return E_INVALIDARG;
    VekMoxProfileListToolbox::RemoveDuplicates(items);
    VekISpecAttrAccess_var access(GetOwner());
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySubsetMoxInputGeoms();
    if (!access || !access->HasAttribute(key)) return E_INVALIDARG;
    int handled = 0;
    for (const VekBaseUnknown_var& item : items) {
        if (!item) continue;
        VekI2DWFGeometry_var geometry(item);
        VekISpecObject_var feature(item);
        if (!geometry || !feature) continue;
        const HRESULT rc =
            mode == 1 ? access->SetSpecObject(key, feature.get(), 0) : access->AddSpecObject(key, feature.get());
        if (SUCCEEDED(rc)) ++handled;
    }
    return handled > 0 ? S_OK : E_INVALIDARG;
}

HRESULT VekEMoxSubsetGeoms::GetEvaluationMode(int& mode) {
    VekISpecAttrAccess_var access(GetOwner());
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySubsetMoxEvaluationMode();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    int value = 0;
    if (access->GetInteger(key, value) != S_OK) return E_FAIL;
    mode = value;
    return S_OK;
}

HRESULT VekEMoxSubsetGeoms::SetEvaluationMode(int mode) {
    if (mode < 0 || mode > 2) return E_INVALIDARG;
    VekISpecAttrAccess_var access(GetOwner());
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySubsetMoxEvaluationMode();
    if (!access || !access->HasAttribute(key)) return E_FAIL;
    const HRESULT rc = access->SetInteger(key, mode);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekEMoxSubsetGeoms::Evaluate(VekListValVekBaseUnknown_var& result, int& dimension, int& domains,
                                     unsigned char& flag1, unsigned char& flag2, unsigned char& flag3,
                                     unsigned char& flag4, unsigned char& flag5, unsigned char& flag6,
                                     unsigned char& flag7, int evaluationMode) {
    if (FAILED(VekMoxServices::EvaluateSubset(GetOwner(), result, dimension, domains, flag1, flag2, flag3, flag4, flag5,
                                              flag6, flag7, evaluationMode)))
        result.RemoveAll();
    return SetOutputGeoms(result);
}

HRESULT VekEMoxSubsetGeoms::SetOutputGeoms(const VekListValVekBaseUnknown_var& result) {
    if (result.IsEmpty()) return E_FAIL;
    VekISpecAttrAccess_var access;
    const HRESULT queried = GetOwner()->QueryInterface(IID_VekISpecAttrAccess, VekOut(access));
    if (!access) return FAILED(queried) ? queried : E_FAIL;
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySubsetMoxOutputGeoms();
    if (!access->HasAttribute(key)) return S_OK;
    VekListValVekBaseUnknown_var stored;
    VekListValVekISpecObject_var held;
    if (access->GetListOfSpecObjects(key, held) == S_OK)
        for (const VekISpecObject_var& item : held) stored.Append(VekBaseUnknown_var(item.get()));
    // An unchanged result is not written again: nothing recorded, the subset stays as it is.
    if (access->TestAttributeValue(key) && VekMoxProfileListToolbox::SameObjects(stored, result)) return S_OK;
    HRESULT status = access->RemoveAll(key);
    if (FAILED(status)) return status;
    for (const VekBaseUnknown_var& item : result) {
        if (!item) continue;
        VekISpecObject_var feature(item);
        if (!feature || FAILED(access->SetSpecObject(key, feature.get(), 0))) status = E_FAIL;
    }
    return status;
}
