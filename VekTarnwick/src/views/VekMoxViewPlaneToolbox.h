// Changes a view's plane from outside the view: flips its horizontal direction (an associative view through its
// association mode, an isolated one on its sketch axis), gives an isolated view a new plane, and brings a view's
// positioning link up to date after its plane or position changed.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekMathPoint.h"
#include "VekMathVector.h"
#include "VekStatus.h"
#include "VekVar.h"

class VEK_EXPORT VekMoxViewPlaneToolbox {
public:
    // 0; E_FAIL when the mode or the axis could not be changed; E_UNEXPECTED for what is no layout view or sketch.
    static HRESULT InverseViewPlaneX(VekBaseUnknown* view);
    // 0; E_FAIL for an associative view (unchanged) or an axis the sketch refuses; E_UNEXPECTED for what is no
    // layout view or sketch.
    static HRESULT SetAxisDataForIsolatedView(VekBaseUnknown* view, const VekMathPoint& origin,
                                              const VekMathVector& firstDirection,
                                              const VekMathVector& secondDirection);
    // 0, also when there is nothing to do (no reference view, not aligned); E_UNEXPECTED for a null view, one
    // without positioning link, or a link step that fails.
    static HRESULT UpdateViewLink(const VekBaseUnknown_var& view);

private:
    static HRESULT PropagateNotUpToDateStatus(VekBaseUnknown* view);
};
