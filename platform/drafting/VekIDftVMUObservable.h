// Interface of the observable of a view make-up. Observers must answer VekIDftVMUObserver (else E_UNEXPECTED,
// logged); they are held weakly, in the order added.
//   AddVMUObserver(o)      S_OK, also when already listed
//   RemoveVMUObserver(o)   S_OK, S_FALSE when it was not listed
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftVMUObservable = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0B}");

class VekIDftVMUObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftVMUObservable)
public:
    virtual HRESULT AddVMUObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveVMUObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIDftVMUObservable);
