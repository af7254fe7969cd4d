// A subset's check flags as stored (VekIMoxProfileGetProperties on "SubsetMox"): each getter answers E_FAIL, with the
// caller's value kept, when the subset has no attribute access, no such attribute, or no value in it.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxProfileGetProperties.h"
#include "VekISpecAttrKey.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetGetProperties : public VekImplements<VekExtension, VekIMoxProfileGetProperties> {
    VEK_DECLARE_CLASS(VekEMoxSubsetGetProperties)
public:
    VekEMoxSubsetGetProperties() = default;

    HRESULT GetCheckG0(bool& value) override;
    HRESULT GetCheckG1(bool& value) override;
    HRESULT GetCheckG2(bool& value) override;
    HRESULT GetCheckConnexity(bool& value) override;
    HRESULT GetCheckManifold(bool& value) override;
    HRESULT GetCheckNoIntersection(bool& value) override;
    HRESULT GetInverted(bool& value) override;

protected:
    ~VekEMoxSubsetGetProperties() override = default;

private:
    HRESULT Read(VekISpecAttrKey* key, bool& value);
};
