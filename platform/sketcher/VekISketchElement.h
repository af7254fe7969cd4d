// Interface of an object that lives in a sketch: the sketch that holds it.
//   GetSketch(iid, out)   the holding sketch queried for iid (the out pointer carries a reference); a failure status
//                         and null when there is none or it does not answer iid
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISketchElement = VekIID::Parse("{336FF5E1-BB84-4B7D-B35D-49174032F01D}");

class VekISketchElement : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISketchElement)
public:
    virtual HRESULT GetSketch(const VekIID& iid, void** sketch) = 0;
};
VEK_DECLARE_HANDLE(VekISketchElement);
