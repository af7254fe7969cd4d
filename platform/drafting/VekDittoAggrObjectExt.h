// The host's aggregated-object side of 2D dittos ("Ditto2D"): a ditto joins an owner that answers VekIDittoOwner.
#pragma once
#include "VekClass.h"
#include "VekEDftAggrObjectAdapter.h"

class VekDittoAggrObjectExt : public VekEDftAggrObjectAdapter {
    VEK_DECLARE_CLASS(VekDittoAggrObjectExt)
public:
    const VekIID& GetOwnerIID() override;

protected:
    VekDittoAggrObjectExt() = default;
    ~VekDittoAggrObjectExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
