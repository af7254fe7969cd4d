// The layout creation toolbox as an object the host creates by name ("VekGormLayoutComponentsToolboxObject"): a
// stateless object whose two operations forward to VekLayoutMoxToolbox unchanged.
#pragma once
#include "VekBaseObject.h"
#include "VekClass.h"
#include "VekExport.h"
#include "VekString.h"

class VEK_EXPORT VekGormLayoutComponentsToolboxObject : public VekBaseObject {
    VEK_DECLARE_CLASS(VekGormLayoutComponentsToolboxObject)
public:
    VekGormLayoutComponentsToolboxObject() = default;

    virtual HRESULT CreateLayoutMox(VekBaseUnknown* part, const VekUnicodeString& name, const VekIID& iid,
                                    VekBaseUnknown** out);
    virtual HRESULT GetLayoutMox(VekBaseUnknown* part, const VekIID& iid, VekBaseUnknown** out);

protected:
    ~VekGormLayoutComponentsToolboxObject() override = default;
};

// A new toolbox object with one reference for the caller.
extern "C" VEK_EXPORT VekBaseUnknown* fctCreateVekGormLayoutComponentsToolboxObject();
