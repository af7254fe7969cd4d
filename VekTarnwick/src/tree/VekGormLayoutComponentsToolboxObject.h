// The layout creation toolbox as an object the host creates by name ("VekGormLayoutComponentsToolboxObject"): a
// stateless object whose two operations forward to VekLayoutMoxToolbox unchanged. The host calls them through
// VekILayoutComponentsToolbox.
#pragma once
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekExport.h"
#include "VekILayoutComponentsToolbox.h"
#include "VekString.h"

class VEK_EXPORT VekGormLayoutComponentsToolboxObject
    : public VekImplements<VekBaseObject, VekILayoutComponentsToolbox> {
    VEK_DECLARE_CLASS(VekGormLayoutComponentsToolboxObject)
public:
    VekGormLayoutComponentsToolboxObject() = default;

    HRESULT CreateLayoutMox(VekBaseUnknown* part, const VekUnicodeString& name, const VekIID& iid,
                            VekBaseUnknown** out) override;
    HRESULT GetLayoutMox(VekBaseUnknown* part, const VekIID& iid, VekBaseUnknown** out) override;

protected:
    ~VekGormLayoutComponentsToolboxObject() override = default;
};

// A new toolbox object with one reference for the caller.
extern "C" VEK_EXPORT VekBaseUnknown* fctCreateVekGormLayoutComponentsToolboxObject();
