// A knowledge text parameter ("TuvParm"): its value is the attribute "TuvValue".
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekITuvParm.h"

class VekTuvParmExt : public VekImplements<VekExtension, VekITuvParm> {
    VEK_DECLARE_CLASS(VekTuvParmExt)
public:
    HRESULT GetValue(VekUnicodeString& value) override;
    HRESULT SetValue(const VekUnicodeString& value) override;

protected:
    VekTuvParmExt() = default;
    ~VekTuvParmExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
