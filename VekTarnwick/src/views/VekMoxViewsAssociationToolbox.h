// Association of a view with a 3D entity of its part, held by the view's axis manager: the test that the view
// update asks first, and the plane update that follows an associated view's entity.
#pragma once
#include "VekExport.h"
#include "VekIMoxView.h"
#include "VekStatus.h"

class VEK_EXPORT VekMoxViewsAssociationToolbox {
public:
    // 0 (S_OK) when the view has an axis manager, 1 (S_FALSE) when it has none. A failing lookup: E_FAIL
    // ("Internal error"); a null view: E_UNEXPECTED (logged).
    static HRESULT IsAssociativeView(VekIMoxView* view);
    // A null or non-associative view: E_UNEXPECTED (logged). Rebuilding the plane from the entity is not offered
    // yet: E_NOTIMPL (logged), so that a caller never takes an associated view for up to date.
    static HRESULT UpdateViewMoxPlane(VekIMoxView* view);
};
