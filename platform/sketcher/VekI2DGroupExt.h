// The sketcher's dittos ("Ditto2D", VekI2DDitto) and fix-togethers ("FixTogether2D", VekI2DFixTogether), over the
// attributes of their types.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DDitto.h"
#include "VekI2DFixTogether.h"

class VekI2DDittoExt : public VekImplements<VekExtension, VekI2DDitto> {
    VEK_DECLARE_CLASS(VekI2DDittoExt)
public:
    HRESULT GetDetail(VekBaseUnknown_var& detail) override;

protected:
    VekI2DDittoExt() = default;
    ~VekI2DDittoExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};

class VekI2DFixTogetherExt : public VekImplements<VekExtension, VekI2DFixTogether> {
    VEK_DECLARE_CLASS(VekI2DFixTogetherExt)
public:
    HRESULT ListFixedElements(VekListValVekBaseUnknown_var& elements) override;

protected:
    VekI2DFixTogetherExt() = default;
    ~VekI2DFixTogetherExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
