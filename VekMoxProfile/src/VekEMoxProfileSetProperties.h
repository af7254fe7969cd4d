// A profile's check flags (VekIMoxProfileSetProperties on "ProfileMox"): its subset's, every call forwarded
// unchanged.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxProfileSetProperties.h"

class VEK_TESTED_INTERNAL VekEMoxProfileSetProperties
    : public VekImplements<VekExtension, VekIMoxProfileSetProperties> {
    VEK_DECLARE_CLASS(VekEMoxProfileSetProperties)
public:
    VekEMoxProfileSetProperties() = default;

    HRESULT SetCheckG0(bool value) override;
    HRESULT SetCheckG1(bool value) override;
    HRESULT SetCheckG2(bool value) override;
    HRESULT SetCheckConnexity(bool value) override;
    HRESULT SetCheckManifold(bool value) override;
    HRESULT SetCheckNoIntersection(bool value) override;
    HRESULT SetInverted(bool value) override;

protected:
    ~VekEMoxProfileSetProperties() override = default;
};
