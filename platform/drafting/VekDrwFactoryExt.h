// The drawing factory of the layout container ("VekMoxCont"): dress-ups and view names of views; the other
// operations are refused.
#pragma once
#include "VekClass.h"
#include "VekDrwFactoryRefusals.h"
#include "VekExtension.h"
#include "VekIDrwFactory.h"

class VekDrwFactoryExt : public VekDrwFactoryRefusals<VekImplements<VekExtension, VekIDrwFactory>> {
    VEK_DECLARE_CLASS(VekDrwFactoryExt)
public:
    HRESULT CreateDrwDressUp(const VekIID& iid, void** out) override;
    HRESULT CreateViewName(const VekIID& iid, void** out) override;

protected:
    VekDrwFactoryExt() = default;
    ~VekDrwFactoryExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
