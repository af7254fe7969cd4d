// The host's finishing of new drafting features.
//   FinishDrawing(container, drawing, name)   makes a feature the container's drawing: its name when one is given
//                                     (wide characters), and the formats of the container's default standard,
//                                     which VekIDftDrawingFormats then lists; E_INVALIDARG (logged) for null
//                                     arguments or a feature that is not a drawing of that container, E_FAIL when
//                                     the container has no standard
// The view-side operations are defined with the view and make-up adapters.
#pragma once
#include "VekBaseUnknown.h"
#include "VekIContainer.h"
#include "VekStatus.h"

class VekFactoryAdapterToolbox {
public:
    static HRESULT FinishDrawing(VekIContainer* container, VekBaseUnknown* drawing, const wchar_t* name);

    static HRESULT FinishViewName(VekBaseUnknown* view, VekBaseUnknown* nameObject);
    static HRESULT FinishViewProperties(VekBaseUnknown* view);
    static HRESULT FinishViewMakeUp(VekBaseUnknown* makeUp);
    static HRESULT FinishSubViewMakeUp(VekBaseUnknown* makeUp);
    static HRESULT InitViewMakeUpAttr(VekBaseUnknown* object, double x, double y, double scale, double angle);
};
