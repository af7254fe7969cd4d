/*
 * Finds the view a profile belongs to and sorts candidate 2D geometry against it. GetOriginView
 * goes from the profile to its subset and on to the subset's father. TestGeometriesInput takes
 * that view as reference when a profile is given, otherwise the view of the first candidate that
 * is not imported, and holds the following candidates to it.
 */
#include "VekGormMoxProfileToolbox.h"

#include "VekAssert.h"
#include "VekI2DCurve.h"
#include "VekI2DImportedGeometry.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekI2DPoint.h"
#include "VekI2DProperties.h"
#include "VekI2DWFGeometry.h"
#include "VekIMf3DBehavior.h"
#include "VekIMoxProfileAccess.h"
#include "VekIMoxProfileGeoms.h"
#include "VekISpecObject.h"
#include "VekIView.h"

namespace {

// View types that take no profile: the sheet's two fixed views and two host types.
bool TakesNoProfile(int viewType) { return viewType == 0 || viewType == 8 || viewType == 11 || viewType == 13; }

// Also drops what the caller had put in the lists before the call. S_FALSE passes a SUCCEEDED
// test, so a caller has to compare with S_OK to notice the refusal.
HRESULT Refuse(VekListValVekBaseUnknown_var& curves, VekListValVekBaseUnknown_var& points) {
    curves.RemoveAll();
    points.RemoveAll();
    return S_FALSE;
}

}  // namespace

HRESULT VekGormMoxProfileToolbox::GetOriginView(VekBaseUnknown* profile, VekBaseUnknown_var& view) {
    VekIMf3DBehavior_var behavior(profile);
    VEK_ENSURE_HANDLE(behavior, E_UNEXPECTED);
    if (behavior->IsActive() == 0) return E_FAIL;
    VekIMoxProfileAccess_var access(profile);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekBaseUnknown_var subset;
    const HRESULT given = access->GetSubset(VekOut<VekBaseUnknown>(subset));
    if (FAILED(given) || !subset) {
        VEK_ASSERT_MSG("no subset for this profile");
    } else if (VekISpecObject_var spec(subset); !spec) {
        VEK_ASSERT_MSG("no VekISpecObject for subset");
    } else if (VekISpecObject_var father = spec->GetFather(); !father) {
        VEK_ASSERT_MSG("no father spec for subset");
    } else {
        view = father;
    }
    return view ? S_OK : E_FAIL;
}

HRESULT VekGormMoxProfileToolbox::TestGeometriesInput(const VekListValVekBaseUnknown_var& candidates,
                                                      VekListValVekBaseUnknown_var& curves,
                                                      VekListValVekBaseUnknown_var& points,
                                                      VekBaseUnknown_var& originView, VekBaseUnknown* profile) {
    // Stays -1 without a profile, which lets both curves and points through below.
    int mode = -1;
    VekBaseUnknown_var origin;
    if (profile != nullptr) {
        VekIMoxProfileGeoms_var geoms(profile);
        if (!geoms || FAILED(geoms->GetEvaluationMode(mode)) || FAILED(GetOriginView(profile, origin))) return E_FAIL;
    }
    // What this call keeps decides the answer, not what the caller's lists held before.
    int kept = 0;
    for (const VekBaseUnknown_var& candidate : candidates) {
        VekI2DWFGeometry_var geometry(candidate);
        if (!geometry) return Refuse(curves, points);
        // Imported geometry is skipped before its sketch is looked at, so it neither refuses the
        // input nor fixes the origin view.
        if (VekI2DImportedGeometrySet_var(candidate) || VekI2DImportedGeometry_var(candidate)) continue;
        VekISketch_var sketch;
        (void)geometry->GetSketch(sketch);
        if (!origin) {
            VekIView_var view(sketch);
            if (!view)
                VEK_ASSERT_MSG("no VekIView on geometry sketch");
            else if (!TakesNoProfile(view->GetViewType()))
                origin = view;
        }
        // A null origin here means the first view was missing or of a refused type.
        if (!origin || !VekIsEqual(sketch.get(), origin.get())) return Refuse(curves, points);
        VekI2DProperties_var properties(candidate);
        int type = -1;
        // Tested after the view: a construction element from another view still refuses the input.
        if (!properties || FAILED(properties->GetElementType(type)) || type != EltType_GEOM) continue;
        // A kind the mode does not take is passed over without refusing. In mode 0, two curves and
        // one point of the right view append the point alone, kept is 1 and the answer is S_OK.
        if (VekI2DCurve_var(candidate)) {
            if (mode == -1 || mode > 0) curves.Append(candidate), ++kept;
        } else if (VekI2DPoint_var(candidate)) {
            if (mode == -1 || mode == 0) points.Append(candidate), ++kept;
        }
    }
    if (kept == 0) return S_FALSE;
    originView = origin;
    return S_OK;
}
