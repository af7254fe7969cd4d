// The host's drafting model lookups and deletion.
//   FindDrawing(object, iid, out)   the drawing of a container (its first drawing feature, neither deleted nor
//                                   aggregated, noted when its drawing behaviour was bound: no walk of the
//                                   container) or of any feature inside a drawing (its topmost father), queried
//                                   for iid; E_FAIL when there is none, E_INVALIDARG (logged) for null arguments
//   FindMakeup(view, iid, out)      the make-up whose "ViewMakeUpView" names the view; E_FAIL when none
//   DeleteSpec(feature)             deletes a feature through the modeler (undoable, removal hooks run)
//   ListContent(container, interfaceName, out)   the container's members answering the interface named
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekStatus.h"

class VekDftModelToolbox {
public:
    static HRESULT FindDrawing(VekBaseUnknown* object, const VekIID& iid, void** out);
    static HRESULT FindMakeup(VekBaseUnknown* view, const VekIID& iid, void** out);
    static HRESULT DeleteSpec(VekBaseUnknown* feature);
    static HRESULT ListContent(VekBaseUnknown* container, const char* interfaceName, VekListValVekBaseUnknown_var& out);
};
