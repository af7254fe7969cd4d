// Interface through which the father of a feature learns, before the feature is deleted and while it still sits
// in the father's attributes, that it is going. Adapters (sheet, drawing, ...) answer it on their feature types.
//   OnRemoveChild(child, context)   called once per deleted feature that has this father; the answer is ignored
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISpecRemovalHook = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B08}");

class VekISpecRemovalHook : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISpecRemovalHook)
public:
    virtual HRESULT OnRemoveChild(VekISpecObject* child, int context) = 0;
};
VEK_DECLARE_HANDLE(VekISpecRemovalHook);
