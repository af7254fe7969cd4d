// A plane held by a part stand-in's feature as a list of nine doubles (origin, first direction, second direction).
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekMathPlane.h"

class VekPlaneAttrToolbox {
public:
    // Reading refuses anything but nine values making a valid plane with E_FAIL.
    static VekListOfDouble PlaneValues(const VekMathPlane& plane);
    static HRESULT ReadPlane(VekBaseUnknown* feature, const char* name, VekMathPlane& plane);
};
