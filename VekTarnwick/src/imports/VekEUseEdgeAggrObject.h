// The aggregated-object side of the seven use-edge types: a use-edge joins an owner that answers VekIUseEdgeOwner.
#pragma once
#include "VekClass.h"
#include "VekEDftAggrObjectAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEUseEdgeAggrObject : public VekEDftAggrObjectAdapter {
    VEK_DECLARE_CLASS(VekEUseEdgeAggrObject)
public:
    const VekIID& GetOwnerIID() override;

protected:
    VekEUseEdgeAggrObject() = default;
    ~VekEUseEdgeAggrObject() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
