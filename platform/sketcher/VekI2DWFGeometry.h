// Interface of the 2D wireframe geometry of a sketch (points, lines, arcs, imported elements).
//   GetSketch(out)   the sketch that holds the element: its nearest father that is a sketch; E_FAIL and null when
//                    the element lies in no sketch
#pragma once
#include "VekBaseUnknown.h"
#include "VekISketch.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DWFGeometry = VekIID::Parse("{37B6938E-7DE6-4E22-B45D-6805827ADC49}");

class VekI2DWFGeometry : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DWFGeometry)
public:
    virtual HRESULT GetSketch(VekISketch_var& sketch) = 0;
};
VEK_DECLARE_HANDLE(VekI2DWFGeometry);
