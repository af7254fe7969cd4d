// Interface of a body ("Body"): a list of planar faces.
//   ListFaces(out)   appends the faces, in the order they were added
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIBasicTool = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D09}");

class VekIBasicTool : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBasicTool)
public:
    virtual HRESULT ListFaces(VekListValVekISpecObject_var& faces) = 0;
};
VEK_DECLARE_HANDLE(VekIBasicTool);
