// Interface of a view's subset manager: the subsets it lists.
//   GetSubsetList(out)          appends the manager's subsets to the list
//   SetSubsetList(items, mode)  adds features to the manager's subsets (mode 0 or 1); duplicates leave the caller's
//                               list
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxSubsetManagerAccess = VekIID::Parse("{F7E816D2-E161-4CE3-AB71-A6A2D1D249F1}");

class VekIMoxSubsetManagerAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSubsetManagerAccess)
public:
    virtual HRESULT GetSubsetList(VekListValVekBaseUnknown_var& subsets) = 0;
    virtual HRESULT SetSubsetList(VekListValVekBaseUnknown_var& subsets, int mode) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxSubsetManagerAccess);
