// The host's topological services.
//   GetMathPlane(body, out)   S_OK with the plane of a planar result body; E_FAIL (output untouched) when the body
//                             is not planar; E_INVALIDARG (logged) for a null body
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPlane.h"

class VekMfTopoServices {
public:
    static HRESULT GetMathPlane(VekBaseUnknown* body, VekMathPlane& plane);
};
