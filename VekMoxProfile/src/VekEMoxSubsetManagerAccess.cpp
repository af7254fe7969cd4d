#include "VekEMoxSubsetManagerAccess.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekMoxProfileListToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetManagerAccess, VekMetaClass::KindStatelessExtension,
                        VekIMoxSubsetManagerAccess::MetaObject(), VekTypeName::SubsetManagerMox)

HRESULT VekEMoxSubsetManagerAccess::GetSubsetList(VekListValVekBaseUnknown_var& subsets) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE(access, "Cannot make QI VekISpecAttrAccess", E_FAIL);
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySubsetManagerMoxSubsetList();
    VEK_ENSURE(access->HasAttribute(key), "The Key isn't available", E_FAIL);
    VekListValVekISpecObject_var listed;
    (void)access->GetListOfSpecObjects(key, listed);
    for (const VekISpecObject_var& subset : listed) subsets.Append(VekBaseUnknown_var(subset.get()));
    return S_OK;
}

HRESULT VekEMoxSubsetManagerAccess::SetSubsetList(VekListValVekBaseUnknown_var& subsets, int mode) {
    VEK_ENSURE(!subsets.IsEmpty() && (mode == 0 || mode == 1), "Bad inputs of method", E_INVALIDARG);
    VekMoxProfileListToolbox::RemoveDuplicates(subsets);
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE(access, "Cannot make QI to VekISpecAttrAccess", E_INVALIDARG);
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySubsetManagerMoxSubsetList();
    VEK_ENSURE(access->HasAttribute(key), "The key isn't available", E_INVALIDARG);
    int handled = 0;
    for (const VekBaseUnknown_var& item : subsets) {
        VekISpecObject_var subset(item);
        if (!subset) continue;
        const HRESULT rc =
            mode == 1 ? access->SetSpecObject(key, subset.get(), 0) : access->AddSpecObject(key, subset.get());
        if (SUCCEEDED(rc)) ++handled;
    }
    return handled > 0 ? S_OK : E_INVALIDARG;
}
