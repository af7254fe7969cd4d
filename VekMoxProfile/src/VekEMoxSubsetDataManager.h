// A subset's own data (VekIZandorSubsetDataManager on "SubsetMox"): its deletion, and the output dimension and domain
// count it stores and answers (a negative value is never stored: it un-valuates the attribute).
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekISpecAttrKey.h"
#include "VekIZandorSubsetDataManager.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetDataManager : public VekImplements<VekExtension, VekIZandorSubsetDataManager> {
    VEK_DECLARE_CLASS(VekEMoxSubsetDataManager)
public:
    VekEMoxSubsetDataManager() = default;

    // Both delete the subset feature: E_FAIL when the deletion fails.
    HRESULT DeleteSubset() override;
    HRESULT RemoveSubset() override;
    // -1 when not valuated; E_FAIL (the caller's value kept) without attribute access or attribute.
    HRESULT GetOutputDomainsNb(int& count) override;
    HRESULT GetOutputDimension(int& dimension) override;
    // E_INVALIDARG without attribute access or attribute.
    HRESULT SetOutputDomainsNb(int count) override;
    HRESULT SetOutputDimension(int dimension) override;

protected:
    ~VekEMoxSubsetDataManager() override = default;

private:
    HRESULT Read(VekISpecAttrKey* key, int& value);
    HRESULT Write(VekISpecAttrKey* key, int value);
};
