// Host interface of a drafting element that joins an owner of its family.
//   AddToOwner(owner)   the owner appends the element through the family's owner interface; its answer
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftAggregatedObject = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F5C}");

class VekIDftAggregatedObject : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftAggregatedObject)
public:
    virtual HRESULT AddToOwner(VekBaseUnknown_var owner) = 0;
};
VEK_DECLARE_HANDLE(VekIDftAggregatedObject);
