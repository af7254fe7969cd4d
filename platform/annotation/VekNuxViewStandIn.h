// Makes the 3D annotation views of a part: a "VekNuxView" feature in the part container of the part's document.
//   AddNuxView(part, plane, out)   a view with that plane (nullptr: a view without plane); E_INVALIDARG (logged)
//                                  for an object outside a part document or a degenerate plane
#pragma once
#include "VekISpecObject.h"
#include "VekMathPlane.h"

class VekNuxViewStandIn {
public:
    static constexpr const char* CatalogName = "VekAnnotation.feat";
    static HRESULT AddNuxView(VekBaseUnknown* part, const VekMathPlane* plane, VekISpecObject_var& out);
};
