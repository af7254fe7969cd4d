// Interface of an axis made by the layout object factory on a subset of a view.
//   Get2DElement(out)   the 2D element of the view that defines the axis (the subset's first input), with a
//                       reference; E_FAIL and null when the subset or its input is gone
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxAxisAccess = VekIID::Parse("{8F78698E-6833-4918-83DD-54CDAC045AB4}");

class VekIMoxAxisAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAxisAccess)
public:
    virtual HRESULT Get2DElement(VekBaseUnknown** element) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxAxisAccess);
