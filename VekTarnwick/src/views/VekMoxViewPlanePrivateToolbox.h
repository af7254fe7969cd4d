// Private toolbox of a view's plane: finds the axis manager that places a view and the support of a view sketch.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekISpecObject.h"

class VEK_TESTED_INTERNAL VekMoxViewPlanePrivateToolbox {
public:
    // The view's "AxisManager": *axisManager is null first, then carries a reference, null for a view without one.
    // The answer is the attribute read's: 0x8000FFFF for a null argument or a view that is no layout view.
    static HRESULT GetAxisManager(VekBaseUnknown* view, VekISpecObject** axisManager);
    // The support of a sketch (a view, or a sketch of the part), with a reference; 0x8000FFFF when the sketch gives
    // none (the out pointer is then left as it was) or is no sketch.
    static HRESULT GetSketchSupport(VekBaseUnknown* sketch, VekISpecObject** support);
};
