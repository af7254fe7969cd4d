// A subset's check flags as written (VekIMoxProfileSetProperties on "SubsetMox"). Each setter writes one boolean,
// found by its name: a value it already holds is not written again; otherwise the attribute's quality is set to
// input first, then the value. A quality or value that cannot be written is a logged check and the setter goes on;
// a subset without attribute access or without the attribute is a logged check and E_UNEXPECTED.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxProfileSetProperties.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetSetProperties : public VekImplements<VekExtension, VekIMoxProfileSetProperties> {
    VEK_DECLARE_CLASS(VekEMoxSubsetSetProperties)
public:
    VekEMoxSubsetSetProperties() = default;

    HRESULT SetCheckG0(bool value) override;
    HRESULT SetCheckG1(bool value) override;
    HRESULT SetCheckG2(bool value) override;
    HRESULT SetCheckConnexity(bool value) override;
    HRESULT SetCheckManifold(bool value) override;
    HRESULT SetCheckNoIntersection(bool value) override;
    HRESULT SetInverted(bool value) override;

protected:
    ~VekEMoxSubsetSetProperties() override = default;

private:
    HRESULT SetBooleanAttribute(bool value, const char* name);
};
