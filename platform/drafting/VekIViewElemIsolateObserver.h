// Interface of an observer of the isolation of 2D elements of a view's sketch.
//   OnElementsIsolated(plug, context, elements)   after the sketcher isolated elements: the view's plug that tells,
//                                                 the sketch the notice is about, the isolated elements
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewElemIsolateObserver = VekIID::Parse("{95B09F79-651C-44CA-BCF2-0AB51735EE9A}");

class VekIViewElemIsolateObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewElemIsolateObserver)
public:
    virtual HRESULT OnElementsIsolated(VekBaseUnknown* plug, VekBaseUnknown* context,
                                       const VekListValVekBaseUnknown_var& elements) = 0;
};
VEK_DECLARE_HANDLE(VekIViewElemIsolateObserver);
