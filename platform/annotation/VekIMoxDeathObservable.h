// Interface of a capture's observers of its death (VekIMoxDeathObserver), held weakly.
//   AddDeathObserver(observer)      S_OK, also when it is already listed; E_INVALIDARG for null (logged)
//   RemoveDeathObserver(observer)   S_OK, or S_FALSE when it was not listed
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxDeathObservable = VekIID::Parse("{B8D40F2A-57C1-4E36-9A7B-1E6C3D8F5A90}");

class VekIMoxDeathObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxDeathObservable)
public:
    virtual HRESULT AddDeathObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveDeathObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxDeathObservable);
