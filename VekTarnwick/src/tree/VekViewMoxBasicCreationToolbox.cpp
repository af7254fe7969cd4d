/*
 * Builds layout views and their make-ups as features in a container and, through
 * CreateViewInSheet, places them on a sheet. Views come from the sketch factory and are then
 * completed with dress-up, name, type and lock; make-ups come from catalog start-ups. The
 * Instantiate methods return raw pointers that carry a reference, which their callers adopt at
 * once so that each exit releases it. For placement the order is fixed: link make-up and view, set
 * position and scale, write the type, add to the sheet, then name the view.
 */
#include "VekViewMoxBasicCreationToolbox.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDocument.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDrwDressUp.h"
#include "VekIDrwFactory.h"
#include "VekIDrwLock.h"
#include "VekISheet.h"
#include "VekISketchFactory.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekOsmSUHandler.h"
#include "VekSharedNames.h"

namespace {

// Queries object for iid into out; the query's answer.
HRESULT QueryInto(VekBaseUnknown* object, const VekIID& iid, void** out) {
    // Only out is tested: both callers have already made sure that object is not null.
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    return object->QueryInterface(iid, out);
}

// A new feature of a catalog start-up in the container, or null (logged).
VekISpecObject_var Instantiate(VekIContainer* container, const char* startUp, const char* catalog) {
    VekOsmSUHandler handler(startUp, "", catalog);
    VekISpecObject_var feature;
    VEK_ENSURE_HANDLE(SUCCEEDED(handler.Instanciate(feature, container, "")) && feature, nullptr);
    return feature;
}

// Layout make-ups belong to the layout's containers; the part's own container holds the 3D model.
constexpr const char* PartContainerRefusal = "A make-up cannot live in the part";
// The container is used untested, so callers check the pointer first.
bool IsPartContainer(VekIContainer* container) {
    return container->GetContainerType() == VekDocument::PartContainerType;
}

// A view that could not be placed on its sheet goes with its make-up: nothing half-built stays in the model.
void Discard(VekBaseUnknown* view, VekBaseUnknown* makeUp) {
    // The make-up holds the link to the view, so it is deleted before the view it points to.
    // Either pointer may be null.
    if (makeUp != nullptr) (void)VekDftModelToolbox::DeleteSpec(makeUp);
    if (view != nullptr) (void)VekDftModelToolbox::DeleteSpec(view);
}

// What CreateView and its siblings share: the new feature handed out for iid, the toolbox's reference released.
template <class Made>
HRESULT HandOut(HRESULT rc, Made* made, const VekIID& iid, void** out) {
    // Adopting comes before the test, so a reference handed over along with a failure is released
    // too.
    VekVar<Made> feature = VekVar<Made>::Adopt(made);
    if (FAILED(rc) || !feature) return rc;
    return QueryInto(feature.get(), iid, out);
}

}  // namespace

// Places a new view at x, y of the sheet with scale 1. The sheet and out are checked before
// anything is created, and a failure to set the type or to join the sheet deletes both new
// features.
HRESULT VekViewMoxBasicCreationToolbox::CreateViewInSheet(VekISpecObject* sheet, int viewType, double x, double y,
                                                          const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(sheet, E_UNEXPECTED);
    VekISheet_var target(sheet);
    VEK_ENSURE_HANDLE(target, E_UNEXPECTED);
    // Nowhere to hand the view to: nothing is placed that the caller could never reach.
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    VekIView* rawView = nullptr;
    VekIDftViewMakeUp* rawMakeUp = nullptr;
    const HRESULT rc = InstantiateViewWithMakeUp(sheet, &rawView, &rawMakeUp);
    VekIView_var view = VekIView_var::Adopt(rawView);
    VekIDftViewMakeUp_var makeUp = VekIDftViewMakeUp_var::Adopt(rawMakeUp);
    if (FAILED(rc) || !view || !makeUp) return rc;

    (void)makeUp->SetAxisData(x, y);
    (void)makeUp->SetScale(1.0);
    // The type has to be written before AddView, because SetViewType refuses a view that already
    // belongs to a sheet.
    if (FAILED(SetViewType(view.get(), viewType))) {
        Discard(view.get(), makeUp.get());
        return E_FAIL;
    }

    // A view the sheet refused is no view of the sheet: answering success would hand out a stray view.
    if (const HRESULT added = target->AddView(makeUp.get(), 1); FAILED(added)) {
        VEK_ASSERT_BOOL("");
        Discard(view.get(), makeUp.get());
        return added;
    }
    (void)view->AddViewName(0);
    return QueryInto(view.get(), iid, out);
}

// Takes the same route as CreateView with a different sketch type code. The sub-view comes back
// without a make-up and on no sheet.
HRESULT VekViewMoxBasicCreationToolbox::CreateSectionSubView(VekIContainer* container, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VekIView* made = nullptr;
    const HRESULT rc = InstantiateViewFeature(container, SketchTypeSectionSubView, &made);
    return HandOut(rc, made, iid, out);
}

// The make-up comes back without a link to a view; only InstantiateViewWithMakeUp writes that
// link.
HRESULT VekViewMoxBasicCreationToolbox::CreateSectionSubMakeUp(VekIContainer* container, const VekIID& iid,
                                                               void** out) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VekIDftViewMakeUp* made = nullptr;
    const HRESULT rc = InstantiateSectionSubMakeUp(container, &made);
    return HandOut(rc, made, iid, out);
}

// Gives a bare view: it has its dress-up and creation type, but no make-up, and it is not on a
// sheet. CreateViewInSheet is the way to get a placed one.
HRESULT VekViewMoxBasicCreationToolbox::CreateView(VekIContainer* container, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VekIView* made = nullptr;
    const HRESULT rc = InstantiateViewFeature(container, SketchTypeView, &made);
    return HandOut(rc, made, iid, out);
}

HRESULT VekViewMoxBasicCreationToolbox::CreateViewMakeUp(VekIContainer* container, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VekIDftViewMakeUp* made = nullptr;
    const HRESULT rc = InstantiateViewMakeUp(container, &made);
    return HandOut(rc, made, iid, out);
}

// Can be called repeatedly until the view is placed: creation first writes CreationViewType, and
// CreateViewInSheet then overwrites it with the requested type.
HRESULT VekViewMoxBasicCreationToolbox::SetViewType(VekIView* view, const int& viewType) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    // A placed view keeps its type: the sheet's naming and fixed views rely on it.
    VEK_ENSURE(!view->GetSheet(), "VekIView::SetViewType is called and the view is already belonging to a sheet",
               E_FAIL);
    VekISpecAttrAccess_var access(view);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    (void)access->SetInteger(VekKeySetPellwise::GetKeyViewType(), viewType);
    return S_OK;
}

// Makes both features in the sheet's container and links them, but does not add them to the sheet;
// that is left to CreateViewInSheet.
HRESULT VekViewMoxBasicCreationToolbox::InstantiateViewWithMakeUp(VekISpecObject* sheet, VekIView** view,
                                                                  VekIDftViewMakeUp** makeUp) {
    VEK_ENSURE_POINTER(sheet, E_UNEXPECTED);
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_POINTER(makeUp, E_UNEXPECTED);
    VekIContainer_var container = sheet->GetFeatContainer();
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VekIView* rawView = nullptr;
    HRESULT rc = InstantiateViewFeature(container.get(), SketchTypeView, &rawView);
    VekIView_var newView = VekIView_var::Adopt(rawView);
    if (FAILED(rc) || !newView) return rc;

    VekIDftViewMakeUp* rawMakeUp = nullptr;
    rc = InstantiateViewMakeUp(container.get(), &rawMakeUp);
    VekIDftViewMakeUp_var newMakeUp = VekIDftViewMakeUp_var::Adopt(rawMakeUp);
    if (FAILED(rc) || !newMakeUp) {
        // A view without make-up could never be placed: it goes again, with its support and dress-up.
        (void)VekDftModelToolbox::DeleteSpec(newView.get());
        // An answer of success with no make-up is turned into E_FAIL, so the caller never reads it
        // as a complete pair.
        return FAILED(rc) ? rc : E_FAIL;
    }

    // The link goes from the make-up to the view and is stored as an attribute of the make-up; it
    // is written only when both interfaces are there.
    VekISpecAttrAccess_var access(newMakeUp);
    VekISpecObject_var viewSpec(newView);
    if (access && viewSpec) (void)access->SetSpecObject(VekKeySetPellwise::GetKeyViewMakeUpView(), viewSpec.get());

    // The make-up is handed out before the view. If the view's query then fails, the caller still
    // holds a make-up reference, which is why CreateViewInSheet adopts both pointers before it
    // looks at the answer.
    rc = newMakeUp->QueryInterface(IID_VekIDftViewMakeUp, reinterpret_cast<void**>(makeUp));
    if (SUCCEEDED(rc)) rc = newView->QueryInterface(IID_VekIView, reinterpret_cast<void**>(view));
    return rc;
}

HRESULT VekViewMoxBasicCreationToolbox::InstantiateSectionSubMakeUp(VekIContainer* container,
                                                                    VekIDftViewMakeUp** makeUp) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VEK_ENSURE_POINTER(makeUp, E_UNEXPECTED);
    *makeUp = nullptr;
    // The container is refused before the feature is instantiated, so nothing has to be removed
    // from the part.
    VEK_ENSURE(!IsPartContainer(container), PartContainerRefusal, E_UNEXPECTED);
    VekISpecObject_var feature = Instantiate(container, "SectionSubMakeupMox", VekCatalogName::Korrun);
    if (!feature) return E_UNEXPECTED;
    VEK_ENSURE_TRUE(SUCCEEDED(VekFactoryAdapterToolbox::FinishSubViewMakeUp(feature.get())), "", E_UNEXPECTED);
    return feature->QueryInterface(IID_VekIDftViewMakeUp, reinterpret_cast<void**>(makeUp));
}

// Makes the sketch feature and completes it as a view, accepting only the two known type codes.
// Failures of the first update, the view name and the lock do not stop it; a missing interface,
// dress-up or finishing of the properties does.
HRESULT VekViewMoxBasicCreationToolbox::InstantiateViewFeature(VekIContainer* container, int typeCode,
                                                               VekIView** view) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(typeCode == SketchTypeView || typeCode == SketchTypeSectionSubView, "", E_UNEXPECTED);
    VekISketchFactory_var factory(container);
    VEK_ENSURE_HANDLE(factory, E_UNEXPECTED);
    VekISpecObject* rawSketch = nullptr;
    VekBaseUnknown* rawSupport = nullptr;
    (void)factory->CreateSketch(typeCode, nullptr, &rawSketch, &rawSupport);
    VekISpecObject_var feature = VekISpecObject_var::Adopt(rawSketch);
    // The unnamed handle ends with this statement and so releases the support's reference at once.
    VekBaseUnknown_var::Adopt(rawSupport);  // the support goes with the sketch; nothing here needs it
    VEK_ENSURE_HANDLE(feature, E_UNEXPECTED);

    // A host error in the first update is reported, whatever the host threw; the new feature is still worth
    // finishing.
    try {
        (void)feature->Update(VekISpecObject_var());
    } catch (...) {
        VEK_ASSERT_MSG("Internal error");
    }

    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    (void)access->SetInteger(VekKeySetPellwise::GetKeyViewDocStamp(), 0);

    VekIView_var newView(feature);
    VekIDrwFactory_var drawingFactory(container);
    VEK_ENSURE_HANDLE(newView, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(drawingFactory, E_UNEXPECTED);

    VekISpecObject_var dressUp;
    HRESULT rc = drawingFactory->CreateDrwDressUp(IID_VekISpecObject, VekOut(dressUp));
    // Both ways out return the dress-up's error; a failed deletion is only logged in addition.
    if (FAILED(rc)) {
        // A view without dress-up could keep no lock: it goes again, with its support and solve manager.
        VEK_ENSURE_SUCCESS(VekDftModelToolbox::DeleteSpec(feature.get()), "Internal error", rc);
        return rc;
    }
    (void)newView->SetDressUp(VekIDrwDressUp_var(dressUp));

    // The name is optional: when it cannot be made, the view is completed without one.
    VekISpecObject_var name;
    const HRESULT named = drawingFactory->CreateViewName(IID_VekISpecObject, VekOut(name));
    if (SUCCEEDED(named) && name) (void)VekFactoryAdapterToolbox::FinishViewName(feature.get(), name.get());

    (void)SetViewType(newView.get(), CreationViewType);
    // The lock is set after SetDressUp because the view needs its dress-up to keep it. A new view
    // starts unlocked.
    if (VekIDrwLock_var lock(newView); lock) (void)lock->SetLock(false, VekUnicodeString());

    rc = VekFactoryAdapterToolbox::FinishViewProperties(feature.get());
    dressUp = nullptr;
    if (FAILED(rc)) return rc;
    return newView->QueryInterface(IID_VekIView, reinterpret_cast<void**>(view));
}

HRESULT VekViewMoxBasicCreationToolbox::InstantiateViewMakeUp(VekIContainer* container, VekIDftViewMakeUp** makeUp) {
    VEK_ENSURE_POINTER(container, E_UNEXPECTED);
    VEK_ENSURE_POINTER(makeUp, E_UNEXPECTED);
    VEK_ENSURE(!IsPartContainer(container), PartContainerRefusal, E_UNEXPECTED);
    VekISpecObject_var feature = Instantiate(container, VekTypeName::ViewMakeUpMox, VekCatalogName::Pellwise);
    if (!feature) return E_UNEXPECTED;
    // A finishing error is returned as it came, while InstantiateSectionSubMakeUp turns its own
    // into E_UNEXPECTED.
    const HRESULT rc = VekFactoryAdapterToolbox::FinishViewMakeUp(feature.get());
    if (FAILED(rc)) return rc;
    return feature->QueryInterface(IID_VekIDftViewMakeUp, reinterpret_cast<void**>(makeUp));
}
