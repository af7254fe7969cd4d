// Interface of an observer of the 2D elements of a view's sketch.
//   OnElementsAdded(elements)     after the sketcher created elements in the sketch
//   OnElementsRemoved(elements)   before the sketcher deletes elements of the sketch
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftSktEltsObserver = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C08}");

class VekIDftSktEltsObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftSktEltsObserver)
public:
    virtual HRESULT OnElementsAdded(const VekListValVekBaseUnknown_var& elements) = 0;
    virtual HRESULT OnElementsRemoved(const VekListValVekBaseUnknown_var& elements) = 0;
};
VEK_DECLARE_HANDLE(VekIDftSktEltsObserver);
