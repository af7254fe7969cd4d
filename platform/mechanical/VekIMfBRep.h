// Interface of a persistent B-rep feature: a feature that stands for one element of a body (a face) so that it can
// be referenced and followed.
//   GetOriginFeature(out)              S_OK with the feature the element was made from (the plane a face lies on,
//                                      else its body); E_FAIL when the element is gone
//   ListGeometries(context, out)       S_OK, appending the element's underlying geometric objects (a face: its
//                                      surface, first); E_FAIL when the element is gone. The context is unused here
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMfBRep = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D10}");

class VekIMfBRep : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMfBRep)
public:
    virtual HRESULT GetOriginFeature(VekISpecObject_var& feature) = 0;
    virtual HRESULT ListGeometries(VekISpecObject* context, VekListValVekBaseUnknown_var& geometries) = 0;
};
VEK_DECLARE_HANDLE(VekIMfBRep);
