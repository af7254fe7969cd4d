// Host interface of a view that may belong to a view set: GetViewSet(out) gives the set as a feature (with a
// reference), or S_FALSE and null for a view in no set.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxViewInSet = VekIID::Parse("{9B986C1C-E4E3-40B7-BC5F-FCB69C7663B6}");

class VekIMoxViewInSet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxViewInSet)
public:
    virtual HRESULT GetViewSet(VekISpecObject** viewSet) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxViewInSet);
