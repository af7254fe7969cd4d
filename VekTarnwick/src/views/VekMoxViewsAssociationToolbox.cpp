/*
 * Ties a layout view to a 3D entity through an axis manager object: a view counts as associative
 * exactly when that object is found. Adding checks the view type and the entity, turns the entity
 * into what may be linked, creates the axis manager and offers it as profile plane to the view's
 * subsets. Later calls look the axis manager up again, since no state of a view is cached here;
 * only looked-up types, an attribute key and one environment flag persist. Entities go through one
 * conversion on the way in and its counterpart on the way out.
 */
#include "VekMoxViewsAssociationToolbox.h"

#include <memory>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekDbiDocumentServices.h"
#include "VekDbiSpecsTreeToolbox.h"
#include "VekDrwUpdateToolbox.h"
#include "VekEnvironment.h"
#include "VekError.h"
#include "VekIBRepAccess.h"
#include "VekIDescendants.h"
#include "VekIMfBRep.h"
#include "VekIMoxProfileAccess.h"
#include "VekIQuibPlane.h"
#include "VekISketchElement.h"
#include "VekISpecAttrAccess.h"
#include "VekIView.h"
#include "VekKeySetPellwise.h"
#include "VekMfErrUpdate.h"
#include "VekMoxAttrAccessToolbox.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekPlane.h"
#include "VekSharedNames.h"
#include "VekSpecToolbox.h"

namespace {

// The environment is read on the first call only, so changing the variable while the process runs
// has no effect.
bool NoFaceSelection() {
    static const bool set = VekGetEnv("NO_FACE_SELECTION");
    return set;
}

// The exact late type of the object's implementation.
const VekMetaClass* LateTypeOf(VekBaseUnknown* object) {
    const VekBaseObject* impl = VekBaseObject::FromUnknown(object);
    return impl ? impl->GetLookupType() : nullptr;
}

// Late types are compared by pointer, so an entity of a derived type does not match and has to
// qualify through its interfaces.
struct EntityTypes {
    const VekMetaClass* nuxView = fct_FindMetaObject("VekNuxView");
    const VekMetaClass* partSketch = fct_FindMetaObject("PRTSketch");
    const VekMetaClass* layoutPlane = fct_FindMetaObject("PlaneMox");
    const VekMetaClass* sketchSupport = fct_FindMetaObject(VekTypeName::SketchSupport);
};

// Looked up until all are found: a type whose area is not loaded yet may be later.
const EntityTypes& Types() {
    static EntityTypes types;
    // One missing type makes all four be looked up again. Callers still test the pointers they
    // need, because the result may be incomplete.
    if (!types.nuxView || !types.partSketch || !types.layoutPlane || !types.sketchSupport) types = EntityTypes();
    return types;
}

bool IsWireframePlane(VekBaseUnknown* entity) { return VekIQuibPlane_var(entity) && VekPlane_var(entity); }

bool IsPlanarFace(VekBaseUnknown* entity) { return VekIBRepAccess_var(entity) && VekPlane_var(entity); }

// Drops the lookup's code: a failed lookup and a view without axis manager both give null.
// IsAssociativeView tells them apart.
VekISpecObject_var AxisManagerOf(VekIMoxView* view) {
    VekISpecObject_var axisManager;
    (void)VekMoxViewPlanePrivateToolbox::GetAxisManager(view, VekOut<VekISpecObject>(axisManager));
    return axisManager;
}

}  // namespace

// The checks can answer S_FALSE, which SUCCEEDED would let through, so they are compared with
// S_OK. IsAssociativeView must give exactly S_FALSE: a failed lookup refuses too, and no second
// axis manager is made over one that could not be read.
HRESULT VekMoxViewsAssociationToolbox::AddViewMoxAssociation(VekIMoxView* view, VekBaseUnknown* entity) {
    VEK_ENSURE_POINTER(view && entity, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_FALSE, "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(CheckViewTypeCompatibility(view) == S_OK, "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(CheckEntityCompatibility(view, entity) == S_OK, "", E_UNEXPECTED);
    // What is linked may differ from the entity passed in: for a part sketch it is the sketch's
    // planar support.
    VekBaseUnknown_var link = GetEntityToLink(entity);
    VEK_ENSURE_HANDLE(link, E_UNEXPECTED);

    HRESULT result = E_FAIL;
    VekISpecObject_var axisManager;
    const HRESULT created =
        VekMoxViewPlanePrivateToolbox::CreateAxisManager(view, link.get(), VekOut<VekISpecObject>(axisManager));
    if (SUCCEEDED(created) && axisManager) {
        result = SetAxisManagerAsProfilePlane(view, axisManager.get());
        // A missing update dependency is only asserted; the profile step alone decides whether the
        // association stays.
        if (FAILED(VekDrwUpdateToolbox::AddUpdateDependency(view, axisManager.get())))
            VEK_ASSERT_MSG("Could not insert axis mgr in drw update protocol");
    }
    if (FAILED(result)) {
        VEK_ASSERT_MSG("Internal error");
        // A view must not call itself associative after a failed association: what was made goes again.
        if (axisManager) (void)VekMoxViewPlanePrivateToolbox::RemoveAxisManager(view, 0);
    }
    return result;
}

HRESULT VekMoxViewsAssociationToolbox::CheckViewTypeCompatibility(VekIMoxView* view) {
    VekIView_var asView(view);
    VEK_ENSURE_HANDLE(asView, E_UNEXPECTED);
    const int type = asView->GetViewType();
    return type == 7 || type == 9 || type == 10 ? S_OK : S_FALSE;
}

HRESULT VekMoxViewsAssociationToolbox::CheckEntityCompatibility(VekIMoxView* view, VekBaseUnknown* entity) {
    VEK_ENSURE_TRUE(view != nullptr && CheckViewTypeCompatibility(view) == S_OK, "", E_UNEXPECTED);
    const HRESULT kind = CheckEntityKind(entity);
    if (kind != S_OK) return kind;
    return VekDbiDocumentServices::IsSameDocument(view, entity);
}

HRESULT VekMoxViewsAssociationToolbox::CheckEntityKind(VekBaseUnknown* entity) {
    (void)NoFaceSelection();
    if (entity == nullptr) return E_UNEXPECTED;
    const EntityTypes& types = Types();
    const VekMetaClass* type = LateTypeOf(entity);
    if (!types.nuxView || !types.partSketch || !types.layoutPlane || !type) return E_UNEXPECTED;
    HRESULT answer = S_FALSE;
    if (type == types.nuxView || type == types.partSketch || IsWireframePlane(entity) || type == types.layoutPlane)
        answer = S_OK;
    // Only faces depend on the environment flag: with it set, a planar face stays at S_FALSE while
    // wireframe planes are still accepted.
    if (answer == S_FALSE && !NoFaceSelection() && IsPlanarFace(entity)) answer = S_OK;
    return answer;
}

// Gives what the axis manager is to point to, or null when the entity cannot be linked. A sketch
// is replaced by its planar support; the other accepted kinds are linked as they are. The
// environment flag is not tested here, as CheckEntityKind has already run on the way in.
VekBaseUnknown_var VekMoxViewsAssociationToolbox::GetEntityToLink(VekBaseUnknown* entity) {
    if (entity == nullptr) return {};
    const EntityTypes& types = Types();
    const VekMetaClass* type = LateTypeOf(entity);
    if (!types.nuxView || !types.partSketch || !types.layoutPlane || !type) return {};
    if (type == types.nuxView) return VekBaseUnknown_var(entity);
    if (type == types.partSketch) {
        VekISpecObject_var support;
        if (FAILED(VekMoxViewPlanePrivateToolbox::GetSketchPlanarSupport(entity, VekOut<VekISpecObject>(support))))
            return {};
        if (!support) return {};
        return VekBaseUnknown_var(support->GetImpl());
    }
    if (IsWireframePlane(entity) || IsPlanarFace(entity) || type == types.layoutPlane)
        return VekBaseUnknown_var(entity);
    return {};
}

// Accepts more than GetEntityToLink: an object with VekPlane or VekIMfBRep is given back whatever
// its late type. A null late type is no refusal either; it matches none of the types compared, and
// the interface tests decide.
VekBaseUnknown_var VekMoxViewsAssociationToolbox::GetEntityFromLink(VekBaseUnknown* entity) {
    if (entity == nullptr) return {};
    const EntityTypes& types = Types();
    const VekMetaClass* type = LateTypeOf(entity);
    if (!types.nuxView || !types.sketchSupport || !types.layoutPlane) return {};
    if (type == types.nuxView || VekIQuibPlane_var(entity)) return VekBaseUnknown_var(entity);
    if (type == types.sketchSupport) {
        VekISketchElement_var element(entity);
        if (!element) {
            VEK_ASSERT_MSG("no VekISketchElement on SketchSupport");
            return {};
        }
        VekISpecObject_var sketch;
        (void)element->GetSketch(IID_VekISpecObject, VekOut(sketch));
        return sketch ? VekBaseUnknown_var(sketch->GetImpl()) : VekBaseUnknown_var();
    }
    if (type == types.layoutPlane || VekPlane_var(entity) || VekIMfBRep_var(entity)) return VekBaseUnknown_var(entity);
    return {};
}

// A subset's profile is the first object pointing at it that offers VekIMoxProfileAccess. A null
// subset makes the result E_FAIL, but the remaining ones are still handled; AddViewMoxAssociation
// then removes the axis manager.
HRESULT VekMoxViewsAssociationToolbox::SetAxisManagerAsProfilePlane(VekIMoxView* view, VekISpecObject* axisManager) {
    VekIDescendants_var children(view);
    VEK_ENSURE_TRUE(children && axisManager, "", E_UNEXPECTED);
    // Marked out of date so that the next UpdateViewMoxPlane runs Update instead of stopping at
    // IsUpToDate.
    axisManager->SetUpToDate(false);
    HRESULT result = S_OK;
    VekListValVekISpecObject_var subsets;
    (void)children->GetDirectChildren("VekIZandorSubsetDataManager", subsets);
    for (const VekISpecObject_var& subset : subsets) {
        if (!subset) {
            result = E_FAIL;
            continue;
        }
        VekListValVekISpecObject_var pointing;
        (void)subset->ListPointing("", pointing);
        VekIMoxProfileAccess_var profile;
        for (const VekISpecObject_var& p : pointing)
            if ((profile = VekIMoxProfileAccess_var(p))) break;
        if (profile) {
            VekBaseUnknown_var plane;
            // A profile that already has a plane keeps it, as the && stops before SetProfilePlane.
            // E_FAIL is recorded only when no plane can be read and the axis manager cannot be set
            // either.
            if (FAILED(profile->GetProfilePlane(VekOut<VekBaseUnknown>(plane))) &&
                FAILED(profile->SetProfilePlane(axisManager->GetImpl()))) {
                VEK_ASSERT_MSG("Could not set AxisManager as profile plane");
                result = E_FAIL;
            }
        }
        subset->SetUpToDate(false);
    }
    if (FAILED(result)) VEK_ASSERT_MSG("Internal error");
    return result;
}

HRESULT VekMoxViewsAssociationToolbox::RemoveViewMoxAssociation(VekIMoxView* view, unsigned char clearLink) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    // The sheet and its drawing first: a view that cannot reach them keeps its association.
    VekIView_var asView(view);
    VekISheet_var sheet = asView ? asView->GetSheet() : nullptr;
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    VekIDrawing_var drawing = sheet->GetDrawing();
    VEK_ENSURE_HANDLE(drawing, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxViewPlanePrivateToolbox::RemoveAxisManager(view, clearLink)), "", E_UNEXPECTED);
    // By now the association is gone, so a failed redraw is asserted without changing the S_OK.
    if (FAILED(VekDbiSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(drawing->GetImpl(), 0)))
        VEK_ASSERT_MSG("Redraw Specs Tree FAILED");
    return S_OK;
}

HRESULT VekMoxViewsAssociationToolbox::IsAssociativeView(VekIMoxView* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekISpecObject* found = nullptr;
    const HRESULT lookup = VekMoxViewPlanePrivateToolbox::GetAxisManager(view, &found);
    // Adopted before the code is tested, so a reference handed out along with a failure is still
    // released.
    const VekISpecObject_var axisManager = VekISpecObject_var::Adopt(found);
    VEK_ENSURE_SUCCESS(lookup, "Internal error", E_FAIL);
    return axisManager ? S_OK : S_FALSE;
}

// A null view and a view without axis manager count as up to date, so 1 does not prove that an
// association exists.
unsigned char VekMoxViewsAssociationToolbox::IsViewMoxPlaneUpToDate(VekIMoxView* view) {
    VEK_ENSURE_POINTER(view, 1);
    VekISpecObject_var axisManager = AxisManagerOf(view);
    if (!axisManager) return 1;
    return axisManager->IsUpToDate(nullptr) ? 1 : 0;
}

HRESULT VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(VekIMoxView* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(CheckUpdateCycles(view, nullptr) == S_OK, "", E_UNEXPECTED);
    HRESULT result = E_FAIL;
    if (VekISpecObject_var axisManager = AxisManagerOf(view); axisManager) {
        if (axisManager->IsUpToDate(nullptr)) {
            result = S_OK;
        } else {
            // Update can fail by exception as well as by code. Both exception kinds end here with
            // the result still E_FAIL, so the view link below is updated after a failed update
            // too.
            try {
                if (axisManager->Update(nullptr) == S_OK) result = S_OK;
            } catch (const VekMfErrUpdate&) {
                VEK_ASSERT_MSG("error VekMfErrUpdate not handled");
            } catch (const VekError&) {
                VEK_ASSERT_MSG("Generic error during update");
            }
        }
    }
    (void)VekMoxViewPlaneToolbox::UpdateViewLink(VekBaseUnknown_var(view));
    return result;
}

HRESULT VekMoxViewsAssociationToolbox::CheckUpdateCycles(VekIMoxView* view, VekListValVekISpecObject_var* cycle) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    VekISpecAttrAccess_var access(AxisManagerOf(view));
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekListValVekISpecObject_var found;
    // Only S_OK from the search counts as a cycle. The caller's list is touched in that case
    // alone, and emptied first so that it does not mix two searches.
    if (VekUpdateFindCycle(access.get(), &found) != S_OK) return S_OK;
    if (cycle != nullptr) {
        cycle->RemoveAll();
        cycle->Append(found);
    }
    return S_FALSE;
}

HRESULT VekMoxViewsAssociationToolbox::GetAssociatedEntity(VekIMoxView* view, VekBaseUnknown** entity) {
    VEK_ENSURE_POINTER(view && entity, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    *entity = nullptr;
    VekISpecObject_var axisManager = AxisManagerOf(view);
    VEK_ENSURE_HANDLE(axisManager, E_UNEXPECTED);
    VekBaseUnknown_var stored;
    const HRESULT read =
        VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocEntity(axisManager.get(), VekOut<VekBaseUnknown>(stored));
    // With nothing stored, the read's own code is returned and *entity stays null, so a caller has
    // to test the pointer as well as the code.
    if (!stored) return read;
    VekBaseUnknown_var given = GetEntityFromLink(stored.get());
    VEK_ENSURE(given, "Internal error", E_FAIL);
    *entity = given.Detach();
    return S_OK;
}

HRESULT VekMoxViewsAssociationToolbox::GetAssociatedEntity(VekIMoxView* view, VekISpecObject** entity) {
    VEK_ENSURE_POINTER(entity, E_UNEXPECTED);
    VekBaseUnknown* raw = nullptr;
    const HRESULT rc = GetAssociatedEntity(view, &raw);
    // Takes over the reference the first overload detached. A failure of that overload, its E_FAIL
    // included, comes out as E_UNEXPECTED.
    VekBaseUnknown_var found = VekBaseUnknown_var::Adopt(raw);
    VEK_ENSURE_TRUE(SUCCEEDED(rc), "", E_UNEXPECTED);
    if (!found) return rc;
    VekISpecObject_var spec(found);
    if (!spec) return E_UNEXPECTED;
    *entity = spec.Detach();
    return S_OK;
}

HRESULT VekMoxViewsAssociationToolbox::GetViewAssocMode(VekIMoxView* view, VekMoxAssocMode& mode) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    VekISpecObject_var axisManager = AxisManagerOf(view);
    VekISpecAttrAccess_var access(axisManager);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    static VekISpecAttrKey* const key = VekKeySetPellwise::GetKeyAxisManagerMoxReverseN();
    // -1 is no mode, so a read that succeeds without writing the value is refused by the test
    // below.
    int stored = -1;
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxAttrAccessToolbox::GetInteger(axisManager.get(), key, stored)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(stored == AssocModeDirect || stored == AssocModeReversed, "", E_UNEXPECTED);
    mode = static_cast<VekMoxAssocMode>(stored);
    return S_OK;
}

HRESULT VekMoxViewsAssociationToolbox::SetViewAssocMode(VekIMoxView* view, VekMoxAssocMode mode) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    // Any other stored value would make every later read of the mode fail.
    VEK_ENSURE_INT(mode == AssocModeDirect || mode == AssocModeReversed, static_cast<int>(mode), "", E_INVALIDARG);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    VekMoxAssocMode current = AssocModeDirect;
    // The present mode has to be readable before a new one is written.
    VEK_ENSURE_TRUE(SUCCEEDED(GetViewAssocMode(view, current)), "", E_UNEXPECTED);
    if (current == mode) return S_FALSE;
    VekISpecObject_var axisManager = AxisManagerOf(view);
    VekISpecAttrAccess_var access(axisManager);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    static VekISpecAttrKey* const key = VekKeySetPellwise::GetKeyAxisManagerMoxReverseN();
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxAttrAccessToolbox::SetInteger(axisManager.get(), key, mode)), "", E_UNEXPECTED);
    return S_OK;
}

HRESULT VekMoxViewsAssociationToolbox::GetAssocPlaneValue(VekIMoxView* view, VekMathPlane& plane) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekISpecObject_var axisManager = AxisManagerOf(view);
    if (!axisManager) return E_FAIL;
    VekMathPlane* found = nullptr;
    (void)VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocPlaneValue(axisManager.get(), &found);
    // The plane arrives as a heap object and is deleted here once copied. The pointer, not the
    // call's code, tells whether there is one.
    std::unique_ptr<VekMathPlane> owned(found);
    if (!owned) return E_FAIL;
    plane = *owned;
    return S_OK;
}
