// Interface of the observable of element isolations of a view's sketch. Observers must answer
// VekIViewElemIsolateObserver.
//   AddIsolateObserver(o)      adds o
//   RemoveIsolateObserver(o)   removes o
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewElemIsolateObservable = VekIID::Parse("{2F7F4C18-C08C-4034-BA69-8DB859D4B2B5}");

class VekIViewElemIsolateObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewElemIsolateObservable)
public:
    virtual HRESULT AddIsolateObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveIsolateObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIViewElemIsolateObservable);
