// Interface of the observable of the 2D elements of a view's sketch. Observers must answer VekIDftSktEltsObserver
// (else E_UNEXPECTED, logged). The observable holds a reference on each observer until it is removed or the view
// goes: an observer needs no other owner. Adding one already listed changes nothing.
//   AddSktEltsObserver(o)      S_OK
//   RemoveSktEltsObserver(o)   S_OK, S_FALSE when it was not listed
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftSktEltsObservable = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C09}");

class VekIDftSktEltsObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftSktEltsObservable)
public:
    virtual HRESULT AddSktEltsObserver(VekBaseUnknown* observer) = 0;
    virtual HRESULT RemoveSktEltsObserver(VekBaseUnknown* observer) = 0;
};
VEK_DECLARE_HANDLE(VekIDftSktEltsObservable);
