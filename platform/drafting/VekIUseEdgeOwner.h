// Host interface of a feature that owns use-edge features: append, remove, and list what it aggregates.
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIUseEdgeOwner = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F59}");

class VekIUseEdgeOwner : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIUseEdgeOwner)
public:
    virtual HRESULT AppendAggregated(VekBaseUnknown* object) = 0;
    virtual HRESULT RemoveAggregated(VekBaseUnknown* object) = 0;
    virtual HRESULT ListAggregated(VekListValVekBaseUnknown_var& objects) = 0;
};
VEK_DECLARE_HANDLE(VekIUseEdgeOwner);
