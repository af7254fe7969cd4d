#include "VekEMoxSubsetDataManager.h"

#include "VekDftModelToolbox.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetDataManager, VekMetaClass::KindStatelessExtension,
                        VekIZandorSubsetDataManager::MetaObject(), VekTypeName::SubsetMox)

HRESULT VekEMoxSubsetDataManager::DeleteSubset() {
    return FAILED(VekDftModelToolbox::DeleteSpec(GetOwner())) ? E_FAIL : S_OK;
}

HRESULT VekEMoxSubsetDataManager::RemoveSubset() {
    return FAILED(VekDftModelToolbox::DeleteSpec(GetOwner())) ? E_FAIL : S_OK;
}

HRESULT VekEMoxSubsetDataManager::Read(VekISpecAttrKey* key, int& value) {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access || !access->HasAttribute(key)) return E_FAIL;
    int stored = -1;
    if (!access->TestAttributeValue(key) || access->GetInteger(key, stored) != S_OK) stored = -1;
    value = stored;
    return S_OK;
}

HRESULT VekEMoxSubsetDataManager::Write(VekISpecAttrKey* key, int value) {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access || !access->HasAttribute(key)) return E_INVALIDARG;
    HRESULT rc = S_OK;
    if (value >= 0)
        rc = access->SetInteger(key, value);
    else if (access->TestAttributeValue(key))
        rc = access->UnsetAttributeValue(key);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekEMoxSubsetDataManager::GetOutputDomainsNb(int& count) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxOutputDomainsNb(), count);
}
HRESULT VekEMoxSubsetDataManager::GetOutputDimension(int& dimension) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxOutputDimension(), dimension);
}
HRESULT VekEMoxSubsetDataManager::SetOutputDomainsNb(int count) {
    return Write(VekKeySetPellwise::GetKeySubsetMoxOutputDomainsNb(), count);
}
HRESULT VekEMoxSubsetDataManager::SetOutputDimension(int dimension) {
    return Write(VekKeySetPellwise::GetKeySubsetMoxOutputDimension(), dimension);
}
