// Private toolbox of a view's plane: creates, finds and removes the axis manager ("AxisManagerMox") that ties an
// associative view to a 3D entity of its part, reads the entity and the plane it stands for, gives the support of
// a sketch, and turns a planar face into a persistent B-rep feature listed in the layout proxy's "FBRepList".
// Refusals log a failed check and answer 0x8000FFFF unless a function says otherwise.
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekIBRepAccess.h"
#include "VekILinkableObject.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekISpecObject.h"
#include "VekMathPlane.h"

class VEK_TESTED_INTERNAL VekMoxViewPlanePrivateToolbox {
public:
    // A new axis manager under the view, linking the entity (a face is featurized first) and delegating to the
    // view's sketch support: 0. *axisManager holds it with a reference as soon as it exists, also when a later step
    // fails (nothing is rolled back: without entity it deletes itself at its next update).
    static HRESULT CreateAxisManager(VekBaseUnknown* view, VekBaseUnknown* entity, VekISpecObject** axisManager);
    // The view's "AxisManager": *axisManager is null first, then carries a reference, null for a view without one.
    // The answer is the attribute read's: 0x8000FFFF for a null argument or a view that is no layout view.
    static HRESULT GetAxisManager(VekBaseUnknown* view, VekISpecObject** axisManager);
    // 0 with the entity's implementation object and a reference, or null when none is linked.
    static HRESULT GetAxisManagerAssocEntity(VekBaseUnknown* axisManager, VekBaseUnknown** entity);
    // 0 with a new plane the caller deletes; 1 without plane (no entity, or one that gives none).
    static HRESULT GetAxisManagerAssocPlaneValue(VekBaseUnknown* axisManager, VekMathPlane** plane);
    // 0 with the sketch's support (VekISketch::GetSupport) and a reference; 0x8000FFFF when it has none (*support is
    // left as it was).
    static HRESULT GetSketchSupport(VekBaseUnknown* sketch, VekISpecObject** support);
    // 0 with the sketch's own support feature ("SketchSupport", its planar support) and a reference: what an axis
    // manager answers for and updates, and what it links for a part sketch; 0x8000FFFF when it has none.
    static HRESULT GetSketchPlanarSupport(VekBaseUnknown* sketch, VekISpecObject** support);
    // 0 when the entity was a B-rep feature and is deleted; 1 when there is none or it is no B-rep feature.
    static HRESULT RemoveAssocEntityLink(VekBaseUnknown* axisManager);
    // 0 when the view has no axis manager or it is deleted; with the flag set, the entity link is cleared first, so
    // a featurized face stays.
    static HRESULT RemoveAxisManager(VekBaseUnknown* view, unsigned char clearLink);

private:
    static VekILinkableObject_var GetAssocEntity(const VekISpecObject_var& axisManager);
    static VekISpecAttrKey_var GetAssocEntityKey(const VekISpecObject_var& axisManager);
    static HRESULT GetEntityPlane(const VekBaseUnknown_var& entity, VekMathPlane** plane);
    static VekISpecObject_var GetLayoutRoot(const VekISpecObject_var& feature);
    static VekISpecObject_var GetOrCreateLayoutProxy(VekBaseUnknown* object, bool create);
    static VekILinkableObject_var FeaturizeEntity(const VekIBRepAccess_var& face,
                                                  const VekISpecAttrAccess_var& axisManager);
};
