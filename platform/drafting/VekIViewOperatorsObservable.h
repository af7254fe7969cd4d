// Interface of the observable of a view's operators (listeners of the operations run on the view). The stand-in
// keeps the listeners (weakly, in order) and has no operator that notifies them.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewOperatorsObservable = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C07}");

class VekIViewOperatorsObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewOperatorsObservable)
public:
    virtual HRESULT AddOperatorsListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT RemoveOperatorsListener(VekBaseUnknown* listener) = 0;
};
VEK_DECLARE_HANDLE(VekIViewOperatorsObservable);
