// Interface of the observable of a view's plane. Observers must answer VekIViewPlaneObserver (else E_UNEXPECTED,
// logged); they are held weakly, in the order added, and told once per change of the view's sketch axis.
//   AddObserver(o)      S_OK, also when already listed
//   RemoveObserver(o)   S_OK, S_FALSE when it was not listed
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewPlaneObservable = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C06}");

class VekIViewPlaneObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewPlaneObservable)
public:
    virtual HRESULT AddObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIViewPlaneObservable);
