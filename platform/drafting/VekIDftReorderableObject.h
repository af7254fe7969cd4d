// Host interface through which drafting asks an element of the feature tree whether and where it can be
// moved.
//   CanReorder(target, position)   S_OK when the element may go to position under target
//   ListReorderTargets(out)        appends the elements it may be moved next to
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftReorderableObject = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F5E}");

class VekIDftReorderableObject : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftReorderableObject)
public:
    virtual HRESULT CanReorder(VekBaseUnknown* target, int position) = 0;
    virtual HRESULT ListReorderTargets(VekListValVekBaseUnknown_var& targets) = 0;
};
VEK_DECLARE_HANDLE(VekIDftReorderableObject);
