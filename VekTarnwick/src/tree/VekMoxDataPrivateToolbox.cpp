/*
 * Takes a layout apart from the inside out. RemoveZandor drives the sequence: PurgeZandor removes
 * the sheets, then the root goes, PurgeMoxCont empties the container, and the 3D features tied to
 * the layout are isolated last. Each step destroys objects that lead to others, so the 3D
 * reference and the container are fetched while the root still exists. Hard failures return at
 * once, whereas softer findings are only reported and the removal goes on.
 */
#include "VekMoxDataPrivateToolbox.h"

#include "LifeCycleObject.h"
#include "VekAssert.h"
#include "VekDbiCCPToolbox.h"
#include "VekDftModelToolbox.h"
#include "VekDocument.h"
#include "VekICutAndPastable.h"
#include "VekIDescendants.h"
#include "VekIDrawing.h"
#include "VekIIsolate.h"
#include "VekILinkableObject.h"
#include "VekISpecObject.h"
#include "VekITriContRelatives.h"
#include "VekIZandor.h"
#include "VekIZandorRemove.h"
#include "VekMoxDataToolbox.h"

namespace {

// A lower bound used for a report only: two sub-containers are reported and still removed, four
// pass without a message.
constexpr int ExpectedSubContainers = 3;

}  // namespace

HRESULT VekMoxDataPrivateToolbox::PurgeMoxCont(const VekIContainer_var& container) {
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VekITriContRelatives_var relatives(container);
    if (!relatives) {
        VEK_ASSERT_MSG("No VekITriContRelatives interface retrieved on VekMoxCont.");
    } else if (FAILED(relatives->RemoveAssociation(1))) {
        VEK_ASSERT_MSG("Impossible to remove the container trilogy association.");
    }

    VekListValVekBaseUnknown_var subContainers;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::ListContent(container.get(), "VekIContainer", subContainers)), "",
                    E_UNEXPECTED);
    if (subContainers.Size() < ExpectedSubContainers) VEK_ASSERT_MSG("not enough sub-containers.");
    for (const VekBaseUnknown_var& sub : subContainers) {
        LifeCycleObject_var life(sub);
        // An entry without a life cycle is skipped here without a message; if it is still in the
        // container, the second listing finds it and the purge ends with E_FAIL.
        if (life) life->remove(0);
    }
    // Listed afresh, because the result of each removal is not looked at; this count is what
    // decides whether the purge may go on to the standard.
    VekListValVekBaseUnknown_var left;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::ListContent(container.get(), "VekIContainer", left)), "",
                    E_UNEXPECTED);
    VEK_ENSURE(left.Size() == 0, "all Sub-MoxContainer have not been removed", E_FAIL);

    VekListValVekBaseUnknown_var standards;
    VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::ListContent(container.get(), "VekIDftStandard", standards)), "",
                    E_UNEXPECTED);
    VEK_ENSURE_INT(standards.Size() == 1, standards.Size(), "", E_FAIL);
    // The lists count from 1, so standards[1] is the single entry that the check above has
    // ensured.
    return VekDftModelToolbox::DeleteSpec(standards[1].get());
}

HRESULT VekMoxDataPrivateToolbox::PurgeZandor(const VekBaseUnknown_var& layout) {
    VEK_ENSURE_HANDLE(layout, E_UNEXPECTED);
    VekIZandor_var zandor(layout);
    VekIZandorRemove_var removal(layout);
    VEK_ENSURE_HANDLE(zandor, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(removal, E_UNEXPECTED);
    (void)removal->SetBeingRemoved(1);

    VekIDrawing_var drawing(layout);
    VEK_ENSURE_HANDLE(drawing, E_UNEXPECTED);
    const VekListValVekBaseUnknown_var sheets = drawing->GetSheetList();
    // Reported only: an empty list still runs through the clipboard calls and marks the document
    // modified.
    if (sheets.Size() == 0) VEK_ASSERT_MSG("Moxsheets not found under zandor");

    VekISpecObject_var root(layout);
    VEK_ENSURE_HANDLE(root, E_UNEXPECTED);
    // The clipboard protocol is asked of the container that holds the root, not of the root
    // itself.
    VekIContainer_var container = root->GetFeatContainer();
    VEK_ENSURE_HANDLE(container, E_UNEXPECTED);
    VekICutAndPastable_var ccp(container);
    VEK_ENSURE_HANDLE(ccp, E_UNEXPECTED);

    // Last sheet first.
    VekListValVekBaseUnknown_var removed;
    // With three sheets the order is 3, 2, 1. Null entries are reported and left out, so the
    // protocol is never given one.
    for (int i = sheets.Size(); i >= 1; --i) {
        if (!sheets[i]) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        removed.Append(sheets[i]);
    }
    // The same format goes to both calls below. boundary starts as a copy of the sheets, and
    // Remove gets whatever it holds after BoundaryRemove.
    const VekFormat* format = VekDbiCCPToolbox::GetContainerNativeFormat(container.get());
    // The protocol's answers are not looked at: what is left is seen in the sheet list.
    VekListValVekBaseUnknown_var boundary = removed;
    (void)ccp->BoundaryRemove(boundary, &removed, format);
    (void)ccp->Remove(boundary, format);
    if (drawing->GetSheetList().Size() != 0) VEK_ASSERT_MSG("Moxsheets has not been removed");

    VekILinkableObject_var linkable(layout);
    VEK_ENSURE_HANDLE(linkable, E_UNEXPECTED);
    VekDocument* document = linkable->GetDocument();
    VEK_ENSURE_POINTER(document, E_UNEXPECTED);
    document->SetDirty(1);
    return S_OK;
}

HRESULT VekMoxDataPrivateToolbox::RemoveZandor(const VekBaseUnknown_var& layout, int removeContainer) {
    VEK_ENSURE_HANDLE(layout, E_UNEXPECTED);
    VekIZandor_var zandor(layout);
    VEK_ENSURE_HANDLE(zandor, E_UNEXPECTED);
    // Must be looked up before anything is removed, since the search starts from the layout. Its
    // answer is ignored because the handle check below covers a missing reference.
    VekISpecObject_var reference;
    int layoutType = 0;
    (void)VekMoxDataToolbox::Get3DReferenceFeature(layout.get(), VekOut<VekISpecObject>(reference), &layoutType);
    VEK_ENSURE_HANDLE(reference, E_UNEXPECTED);

    VEK_ENSURE_TRUE(SUCCEEDED(PurgeZandor(layout)), "", E_UNEXPECTED);

    VekISpecObject_var root(layout);
    // Fetched before the root is removed, as it is reached through the root. Without a root
    // feature it stays null and PurgeMoxCont refuses it.
    VekIContainer_var container = root ? root->GetFeatContainer() : nullptr;
    LifeCycleObject_var life(layout);
    VEK_ENSURE_HANDLE(life, E_UNEXPECTED);
    life->remove(0);

    VEK_ENSURE_TRUE(SUCCEEDED(PurgeMoxCont(container)), "", E_UNEXPECTED);
    // Reached only once the purge has succeeded, so a container that could not be emptied is not
    // removed.
    if (removeContainer != 0) {
        LifeCycleObject_var containerLife(container);
        if (containerLife) containerLife->remove(0);
    }

    VekIDescendants_var descendants(reference);
    VEK_ENSURE_HANDLE(descendants, E_UNEXPECTED);
    VekListValVekISpecObject_var tied;
    (void)descendants->GetAllChildren("VekIMoxParentChildren", tied);
    // One feature that cannot be isolated does not stop the others, and the result remains S_OK;
    // such a case shows only in the reports.
    for (const VekISpecObject_var& feature : tied) {
        VekIIsolate_var isolate(feature);
        if (!isolate) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        if (FAILED(isolate->Isolate(VekListValVekBaseUnknown_var()))) VEK_ASSERT_BOOL("");
    }
    return S_OK;
}
