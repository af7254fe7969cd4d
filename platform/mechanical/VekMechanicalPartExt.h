// The part feature ("MechanicalPart"): VekIPrtPart over its planes, bodies and sketches.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIPrtPart.h"

class VekMechanicalPartExt : public VekImplements<VekExtension, VekIPrtPart> {
    VEK_DECLARE_CLASS(VekMechanicalPartExt)
public:
    HRESULT ListPlanes(VekListValVekISpecObject_var& planes) override;
    HRESULT ListBodies(VekListValVekISpecObject_var& bodies) override;
    HRESULT ListSketches(VekListValVekISpecObject_var& sketches) override;

protected:
    VekMechanicalPartExt() = default;
    ~VekMechanicalPartExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
