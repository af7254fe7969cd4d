// The subsets a view's subset manager lists (VekIMoxSubsetManagerAccess on "SubsetManagerMox"), in "SubsetList".
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxSubsetManagerAccess.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetManagerAccess : public VekImplements<VekExtension, VekIMoxSubsetManagerAccess> {
    VEK_DECLARE_CLASS(VekEMoxSubsetManagerAccess)
public:
    VekEMoxSubsetManagerAccess() = default;

    // Appends the subsets (nothing when the list was never written); E_FAIL, logged, without attribute access or
    // attribute.
    HRESULT GetSubsetList(VekListValVekBaseUnknown_var& subsets) override;
    // Mode 1 appends each feature, mode 0 adds it once; the caller's list loses its duplicates. E_INVALIDARG,
    // logged, for an empty list, another mode, no attribute access or attribute; E_INVALIDARG when nothing was added.
    HRESULT SetSubsetList(VekListValVekBaseUnknown_var& subsets, int mode) override;

protected:
    ~VekEMoxSubsetManagerAccess() override = default;
};
