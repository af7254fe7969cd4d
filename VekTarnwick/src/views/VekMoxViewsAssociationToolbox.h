// Association of a view with a 3D entity of its part (a 3D annotation view, a part sketch, a wireframe or layout
// plane, a planar face), held by the view's axis manager: what may be associated, the association and its
// removal, the associated entity, its plane and the association mode, and the view plane's update.
// Every operation takes the view as VekIMoxView and logs its refusals.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekIMoxView.h"
#include "VekISpecObject.h"
#include "VekMathPlane.h"
#include "VekStatus.h"

class VEK_EXPORT VekMoxViewsAssociationToolbox {
public:
    // Stored in the axis manager's "ReverseN": 1 reverses the plane's first direction.
    enum VekMoxAssocMode : int { AssocModeDirect = 0, AssocModeReversed = 1 };

    // 0; E_UNEXPECTED for a null argument, an associative view, a refused view type or entity, or an entity that
    // cannot be linked; E_FAIL when no axis manager could be made; the profile step's failure. A failure after the
    // axis manager was made removes it again: a failed call leaves the view as it was.
    static HRESULT AddViewMoxAssociation(VekIMoxView* view, VekBaseUnknown* entity);
    // 0; E_UNEXPECTED for a null or non-associative view, a view without sheet or drawing (nothing removed), or a
    // failed removal. The flag clears the entity link first (a featurized face then stays).
    static HRESULT RemoveViewMoxAssociation(VekIMoxView* view, unsigned char clearLink);
    // 0 associative, 1 not; E_FAIL when the lookup fails; E_UNEXPECTED for a null view.
    static HRESULT IsAssociativeView(VekIMoxView* view);
    // 0 only when the view has an axis manager that is out of date.
    static unsigned char IsViewMoxPlaneUpToDate(VekIMoxView* view);
    // 0 when the axis manager is or becomes up to date; E_FAIL when it cannot be updated; E_UNEXPECTED for a null
    // or non-associative view or an update cycle. The view's positioning link is updated after (not on a refusal).
    static HRESULT UpdateViewMoxPlane(VekIMoxView* view);
    // 0 with the entity and a reference (a part sketch's support is given back as the sketch), or null when the
    // axis manager holds none; E_FAIL when it cannot be given back; E_UNEXPECTED on a refusal.
    static HRESULT GetAssociatedEntity(VekIMoxView* view, VekBaseUnknown** entity);
    static HRESULT GetAssociatedEntity(VekIMoxView* view, VekISpecObject** entity);
    // 0; E_UNEXPECTED for a null or non-associative view, an unreadable "ReverseN" or a stored value that is no mode.
    static HRESULT GetViewAssocMode(VekIMoxView* view, VekMoxAssocMode& mode);
    // 0 written; 1 already that mode; E_INVALIDARG for a value that is no mode; E_UNEXPECTED on a refusal.
    static HRESULT SetViewAssocMode(VekIMoxView* view, VekMoxAssocMode mode);
    // 0; E_FAIL without axis manager or plane; E_UNEXPECTED for a null view.
    static HRESULT GetAssocPlaneValue(VekIMoxView* view, VekMathPlane& plane);
    // 0 for view types 7, 9 and 10; 1 for the others; E_UNEXPECTED for a null view.
    static HRESULT CheckViewTypeCompatibility(VekIMoxView* view);
    // 0 for an accepted entity of the view's document; 1 for another kind; the document comparison's answer
    // otherwise; E_UNEXPECTED for a refused view type.
    static HRESULT CheckEntityCompatibility(VekIMoxView* view, VekBaseUnknown* entity);
    // 0 no cycle; 1 a cycle (the list, when given, receives it); E_UNEXPECTED on a refusal.
    static HRESULT CheckUpdateCycles(VekIMoxView* view, VekListValVekISpecObject_var* cycle);

private:
    static HRESULT CheckEntityKind(VekBaseUnknown* entity);
    static VekBaseUnknown_var GetEntityToLink(VekBaseUnknown* entity);
    static VekBaseUnknown_var GetEntityFromLink(VekBaseUnknown* entity);
    static HRESULT SetAxisManagerAsProfilePlane(VekIMoxView* view, VekISpecObject* axisManager);
};
