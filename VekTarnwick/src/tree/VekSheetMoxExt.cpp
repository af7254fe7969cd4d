/*
 * Gives a layout sheet its own handling of views: checking their order, updating them, tidying up
 * when one is removed and linking events when one is added. The adapter does the listing and the
 * choice of the current view, and the hooks here supply the parts that differ. OnRemoveView sorts
 * the removed object into section, locked sub-view or possible member of a set, while OnViewAdded
 * links the new view up to the sheet and then announces it. The deprecated entry points only log
 * and return a fixed answer.
 */
#include "VekSheetMoxExt.h"

#include "VekAssert.h"
#include "VekDfsVisuEventsToolbox.h"
#include "VekDftModelToolbox.h"
#include "VekDftReorderToolbox.h"
#include "VekDrwUpdateToolbox.h"
#include "VekIDbiApplicativeRemoveLock.h"
#include "VekIDrwSubscriber.h"
#include "VekIModelEvents.h"
#include "VekIMoxSection.h"
#include "VekIMoxSectionSubViewManager.h"
#include "VekIMoxViewInSection.h"
#include "VekIMoxViewInSet.h"
#include "VekISpecAttrAccess.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekMoxSectionModelOperation.h"
#include "VekSharedNames.h"
#include "VekUpdateAnswer.h"

VEK_DEFINE_LAYOUT_CLASS(VekSheetMoxExt, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SheetMox)
VEK_DEFINE_FROM_UNKNOWN(VekSheetMoxExt, VekImplements, VekISheet)

namespace {

// Event kind of a section about to be removed.
constexpr int SectionRemovalEvent = 0;

// The lower object's model events go on to the upper one (this host chains a child to its parent).
void Chain(VekBaseUnknown* lower, VekBaseUnknown* upper) {
    VekIModelEvents_var events(lower);
    // A missing interface or a failed connection is logged and does not stop the caller, so the
    // other links are still tried.
    VEK_ENSURE(events, "Failed to retrieve VekIModelEvents.", );
    if (FAILED(events->ConnectTo(upper))) VEK_ASSERT_BOOL("");
}

}  // namespace

HRESULT VekSheetMoxExt::SetAsDetail() {
    VEK_ASSERT_MSG("VekISheet::SetAsDetail is deprecated for Mox");
    return E_FAIL;
}

VekListValVekBaseUnknown_var VekSheetMoxExt::GetListGenDimStorage() {
    VEK_ASSERT_MSG("GetListGenDimStorage is mox_deprecated");
    return {};
}

HRESULT VekSheetMoxExt::AddGenDimStorage(VekBaseUnknown_var) {
    VEK_ASSERT_MSG("AddGenDimStorage is mox_deprecated");
    return E_FAIL;
}

HRESULT VekSheetMoxExt::RemoveGenDimStorage(VekBaseUnknown*) {
    VEK_ASSERT_MSG("RemoveGenDimStorage is mox_deprecated");
    return E_FAIL;
}

HRESULT VekSheetMoxExt::GetFramePoints(VekListOfDouble&) {
    VEK_ASSERT_MSG("GetFramePoints is mox_deprecated");
    return S_FALSE;
}

VekBaseUnknown_var VekSheetMoxExt::GetFormat() {
    VEK_ASSERT_MSG("GetFormat is mox_deprecated");
    return nullptr;
}

HRESULT VekSheetMoxExt::SetFormat(VekBaseUnknown_var) {
    VEK_ASSERT_MSG("SetFormat is mox_deprecated");
    return E_FAIL;
}

// Checks that the sub-views of a section stand together in the section's own order, then leaves
// the answer to the reorder toolbox. On meeting a view in a section, it expects all the section's
// sub-views from that position on. For views V, A, B, W and a section of A, B: V moves i to 2, A
// and B match at 2 and 3, and the walk resumes at W with i at 4. A mismatch is only logged.
HRESULT VekSheetMoxExt::ValidateViewOrder(VekListValVekBaseUnknown_var& views) {
    int i = 1;
    while (i <= views.Size()) {
        VekIView_var view(views[i]);
        if (!view) {
            VEK_ASSERT_NULL_HANDLER();
            ++i;
            continue;
        }
        VekIMoxViewInSection_var inSection(view);
        if (!inSection) {
            ++i;
            continue;
        }
        VekISpecObject* rawSection = nullptr;
        if (FAILED(inSection->GetSection(&rawSection))) {
            VEK_ASSERT_BOOL("");
            ++i;
            continue;
        }
        VekISpecObject_var sectionFeature = VekISpecObject_var::Adopt(rawSection);
        VekIMoxSection_var section(sectionFeature);
        if (!section) {
            VEK_ASSERT_NULL_HANDLER();
            ++i;
            continue;
        }
        VekListValVekBaseUnknown_var subViews;
        if (FAILED(section->GetSubViews(subViews))) {
            VEK_ASSERT_BOOL("");
            ++i;
            continue;
        }
        for (const VekBaseUnknown_var& subView : subViews) {
            // The section may list more sub-views than there are positions left, so the bound is
            // tested before the list is read; past the end counts as out of place.
            const bool inPlace = i <= views.Size() && views[i] && subView && VekIsEqual(views[i].get(), subView.get());
            if (!inPlace) VEK_ASSERT_BOOL("");
            ++i;
        }
        // A section without sub-views still moves the walk on.
        if (subViews.IsEmpty()) ++i;
    }
    VekISheet_var self(GetOwner());
    VEK_ENSURE_POINTER(self, E_UNEXPECTED);
    return VekDftReorderToolbox::ValidateViewOrder(self.get(), views);
}

HRESULT VekSheetMoxExt::Update(VekISpecObject_var context) {
    VekUpdateAnswer answer;
    // An update error of a view goes on to the caller; the sheet's own update does not run then.
    for (const VekBaseUnknown_var& view : GetViewList()) {
        VekISpecObject_var spec(view);
        if (spec) answer.Add(spec->Update(nullptr));
    }
    // Runs after the views, so the sheet's own update comes when theirs have been done; its status
    // is combined with theirs.
    answer.Add(VekSheetAdapter::Update(context));
    return answer.Get();
}

void VekSheetMoxExt::SetUpToDate(bool upToDate) {
    VekSpecObjectExt::SetUpToDate(upToDate);
    // Only going out of date is passed up: one sheet being up to date says nothing about the rest
    // of the layout.
    if (upToDate) return;
    VekISpecObject_var layout(GetDrawing());
    if (layout) layout->SetUpToDate(false);
}

void VekSheetMoxExt::remove(int context) { VekSpecObjectExt::remove(context); }

// Decides by kind, and the order of the tests counts: a section is recognised first, then a view
// in a section that is locked against removal ends here with S_OK, and what is left is treated as
// a possible member of a set. The other paths normally answer S_FALSE, also a success code, so the
// two must be told apart by value.
HRESULT VekSheetMoxExt::OnRemoveView(VekBaseUnknown* object, int flag) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    if (flag != 0) return S_FALSE;
    if (VekIMoxSectionSubViewManager_var(object)) return OnRemoveSection(object);
    if (VekIMoxViewInSection_var(object)) {
        VekIDbiApplicativeRemoveLock_var lock(object);
        // A sub-view that offers no remove lock is answered like a locked one.
        VEK_ENSURE_HANDLE(lock, S_OK);
        // The section removes its locked sub-views itself.
        if (lock->IsRemoveLocked()) return S_OK;
    }
    if (!IsNotBeingRemoved()) return S_FALSE;
    return OnRemoveViewOfSet(object);
}

HRESULT VekSheetMoxExt::OnRemoveSection(VekBaseUnknown* section) {
    // Listeners are told first, before the sub-views are removed; a failed dispatch is logged and
    // does not stop that removal.
    VekMoxSectionModelOperation operation(GetOwner(), section, SectionRemovalEvent);
    if (FAILED(GetViewsObservable().InvokeClients(&operation, 0))) {
        VEK_ASSERT_BOOL("Could not dispatch sectionMox deletion cb");
    }
    VekIMoxSectionSubViewManager_var manager(section);
    if (!manager || FAILED(manager->RemoveSubViews())) VEK_ASSERT_BOOL("Internal error");
    return S_FALSE;
}

HRESULT VekSheetMoxExt::OnRemoveViewOfSet(VekBaseUnknown* view) {
    VekIMoxViewInSet_var inSet(view);
    if (!inSet) return S_FALSE;
    VekISpecObject* rawSet = nullptr;
    if (FAILED(inSet->GetViewSet(&rawSet))) {
        VEK_ASSERT_BOOL("Internal error");
        rawSet = nullptr;
    }
    VekISpecObject_var set = VekISpecObject_var::Adopt(rawSet);
    VekIViewSet_var viewSet(set);
    if (!viewSet) return S_FALSE;
    VekListValVekISpecObject_var views;
    VEK_ENSURE_TRUE(SUCCEEDED(viewSet->GetViewsInSet(views)), "", E_UNEXPECTED);
    // The set goes only with its last view: with three views listed it stays, with one it is
    // deleted. The count still includes the view being removed.
    if (views.Size() != 1) return S_FALSE;
    if (!views[1] || !VekIsEqual(views[1].get(), view)) {
        VEK_ASSERT_BOOL("last view in set should be the one under removal");
    }
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::DeleteSpec(set.get())), "", E_UNEXPECTED);
    return S_FALSE;
}

// The adapter lists the view and its make-up itself.
HRESULT VekSheetMoxExt::DoAddViewCustom() { return E_FAIL; }

HRESULT VekSheetMoxExt::AddViewUpdateDependency(VekBaseUnknown* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(VekDrwUpdateToolbox::AddUpdateDependency(GetOwner(), view)), "", E_UNEXPECTED);
    return S_OK;
}

// Writes isNull only for a null object, so the caller must set it to 0 beforehand; the status
// tells nothing.
HRESULT VekSheetMoxExt::TestNullHandle(VekBaseUnknown_var object, int& isNull) {
    if (!object) isNull = 1;
    return S_OK;
}

HRESULT VekSheetMoxExt::AcceptViewObject(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    return S_OK;
}

HRESULT VekSheetMoxExt::OnBeforeViewAdded() { return S_OK; }
HRESULT VekSheetMoxExt::OnAfterViewListed() { return S_OK; }

// The adapter writes the view found by DoGetViewToSetAsCurrentIndex.
HRESULT VekSheetMoxExt::DoSetCurrentViewCustom() { return E_FAIL; }

HRESULT VekSheetMoxExt::DoGetViewToSetAsCurrentIndex(VekBaseUnknown* view, int& index) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekISpecAttrAccess_var attrs(GetOwner());
    VEK_ENSURE_HANDLE(attrs, E_UNEXPECTED);
    index = 0;
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySheetMoxViewList();
    int size = 0;
    (void)attrs->GetListSize(key, size);
    // Positions count from 1, so 0 stands for not found. With the view at positions 1 and 3 of
    // three, found is 3 and then 1, and index becomes 1.
    int found = 0;
    for (int pos = size; pos >= 1; --pos) {
        VekISpecObject* raw = nullptr;
        VEK_ENSURE_POINTER(SUCCEEDED(attrs->GetSpecObject(key, &raw, pos)), E_UNEXPECTED);
        VekISpecObject_var entry = VekISpecObject_var::Adopt(raw);
        // One null entry fails the whole search, even if the view was already found at a higher
        // position.
        VEK_ENSURE(entry,
                   "VekSheetMoxExt::DoGetViewToSetAsCurrentIndex : a null view is retrieve from the attribut ViewList "
                   "of the sheet",
                   E_FAIL);
        // Scanning down to the first position: a view listed twice gets its lowest position.
        if (VekIsEqual(entry.get(), view)) found = pos;
    }
    VEK_ENSURE_POINTER(found != 0, E_UNEXPECTED);
    index = found;
    return S_OK;
}

// Links events upward, from view to make-up to sheet, or from view to make-up to section to sheet
// for a view in a section. A link whose end has no model events is left out with a log, whereas a
// missing subscriber or section ends the method.
HRESULT VekSheetMoxExt::OnViewAdded(VekBaseUnknown_var view, VekBaseUnknown_var makeUp) {
    VekBaseUnknown* sheet = GetOwner();
    VekIModelEvents_var sheetEvents(sheet);
    VekIDrwSubscriber_var subscriber(makeUp);
    VekIModelEvents_var makeUpEvents(makeUp);
    if (!makeUpEvents) {
        VEK_ASSERT_MSG("Failed to retrieve VekIModelEvents on the viewmakeup.");
    } else {
        Chain(view.get(), makeUp.get());
    }
    // Without the subscriber the make-up could never follow what it shows.
    VEK_ENSURE_HANDLE(subscriber, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(subscriber->Subscribe()), "", E_UNEXPECTED);
    VekIMoxViewInSection_var inSection(view);
    if (inSection) {
        VekISpecObject* rawSection = nullptr;
        const HRESULT got = inSection->GetSection(&rawSection);
        // Held at once, so that a section handed out with a failure is given back.
        VekISpecObject_var section = VekISpecObject_var::Adopt(rawSection);
        VEK_ENSURE_HANDLE(SUCCEEDED(got) && section, E_UNEXPECTED);
        VekIModelEvents_var sectionEvents(section);
        if (!sectionEvents) {
            VEK_ASSERT_MSG("Failed to retrieve VekIModelEvents on the section.");
        } else if (makeUpEvents) {
            Chain(makeUp.get(), section.get());
        }
        if (!sheetEvents) {
            VEK_ASSERT_MSG("Failed to retrieve VekIModelEvents for this sheet.");
        } else if (sectionEvents) {
            Chain(section.get(), sheet);
        }
        // The view itself is announced only when it lies in a section; the make-up is announced
        // below in both cases, after the links have been tried.
        VEK_ENSURE_TRUE(SUCCEEDED(VekDfsVisuEventsToolbox::DispatchCreate(view.get(), sheet)), "", E_UNEXPECTED);
    } else if (!sheetEvents) {
        VEK_ASSERT_MSG("Failed to retrieve VekIModelEvents for this sheet.");
    } else if (makeUpEvents) {
        Chain(makeUp.get(), sheet);
    }
    VEK_ENSURE_TRUE(SUCCEEDED(VekDfsVisuEventsToolbox::DispatchCreate(makeUp.get(), sheet)), "", E_UNEXPECTED);
    return S_OK;
}
