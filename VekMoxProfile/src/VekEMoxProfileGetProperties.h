// A profile's check flags (VekIMoxProfileGetProperties on "ProfileMox"): its subset's, every call forwarded
// unchanged.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxProfileGetProperties.h"

class VEK_TESTED_INTERNAL VekEMoxProfileGetProperties
    : public VekImplements<VekExtension, VekIMoxProfileGetProperties> {
    VEK_DECLARE_CLASS(VekEMoxProfileGetProperties)
public:
    VekEMoxProfileGetProperties() = default;

    HRESULT GetCheckG0(bool& value) override;
    HRESULT GetCheckG1(bool& value) override;
    HRESULT GetCheckG2(bool& value) override;
    HRESULT GetCheckConnexity(bool& value) override;
    HRESULT GetCheckManifold(bool& value) override;
    HRESULT GetCheckNoIntersection(bool& value) override;
    HRESULT GetInverted(bool& value) override;

protected:
    ~VekEMoxProfileGetProperties() override = default;
};
