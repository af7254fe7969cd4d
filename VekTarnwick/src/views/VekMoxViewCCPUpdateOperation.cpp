/*
 * Cleans up a pasted view by comparing feature containers. ApplyOperation runs the grid, filter
 * and followed-view steps in turn, stopping at the first failure, and then checks whether the copy
 * lost its reference view. The grid step compares the copy's container with the source's, while
 * the next two compare it with the container of the object linked to. The results of the deletions
 * and link removals themselves are dropped; failures come from missing interfaces, attributes or
 * containers and from a refused un-alignment.
 */
#include "VekMoxViewCCPUpdateOperation.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDftViewMakeUpOwner.h"
#include "VekIDibBansenOwnerPriv.h"
#include "VekIMoxSyncProfileView.h"
#include "VekIMoxViewInSection.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekSharedNames.h"

namespace {

// Null for an object that is not a feature; callers check the result, since SameContainer takes a
// null as a different container.
VekIContainer_var ContainerOf(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec ? spec->GetFeatContainer() : nullptr;
}

bool SameContainer(VekBaseUnknown* a, VekBaseUnknown* b) { return a && b && VekIsEqual(a, b); }

}  // namespace

VekMoxViewCCPUpdateOperation::VekMoxViewCCPUpdateOperation(VekBaseUnknown* pasted, VekBaseUnknown* source)
    : pasted_(pasted), source_(source) {}

VekMoxViewCCPUpdateOperation::~VekMoxViewCCPUpdateOperation() = default;

HRESULT VekMoxViewCCPUpdateOperation::ApplyOperation() {
    VEK_ENSURE_HANDLE(pasted_ && source_, E_UNEXPECTED);
    VekIContainer_var pastedContainer = ContainerOf(pasted_.get());
    VekIContainer_var sourceContainer = ContainerOf(source_.get());
    VEK_ENSURE_HANDLE(pastedContainer && sourceContainer, E_UNEXPECTED);
    HRESULT rc = DropGrid(pastedContainer.get(), sourceContainer.get());
    if (SUCCEEDED(rc)) rc = DropFilter(pastedContainer.get());
    if (SUCCEEDED(rc)) rc = DropFollowedView(pastedContainer.get());
    if (FAILED(rc)) return rc;
    // The test is on the source, not on the copy: sub-views of a section skip the alignment step
    // altogether.
    if (VekIMoxViewInSection_var(source_)) return S_OK;
    return UnalignLostPosition();
}

// A paste within one container keeps the grid. A copy that cannot own a grid, or has none, is a
// normal case and answers S_OK.
HRESULT VekMoxViewCCPUpdateOperation::DropGrid(VekBaseUnknown* pastedContainer, VekBaseUnknown* sourceContainer) {
    if (SameContainer(pastedContainer, sourceContainer)) return S_OK;
    VekIDibBansenOwnerPriv_var owner(pasted_);
    if (!owner) return S_OK;
    VekISpecObject_var grid = owner->GetBansen();
    if (grid) (void)VekDftModelToolbox::DeleteSpec(grid.get());
    return S_OK;
}

// The filter attribute must exist on the copy, even if empty; a missing attribute is a failed
// check, an empty one is S_OK.
HRESULT VekMoxViewCCPUpdateOperation::DropFilter(VekBaseUnknown* pastedContainer) {
    VekISpecAttrAccess_var attrs(pasted_);
    VEK_ENSURE_HANDLE(attrs, E_UNEXPECTED);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(attrs->GetAttrKey(VekAttrName::VisuFilter));
    VEK_ENSURE_HANDLE(key && attrs->HasAttribute(key.get()), E_UNEXPECTED);
    VekBaseUnknown_var filter;
    (void)attrs->GetExternalObject(key.get(), VekOut<VekBaseUnknown>(filter), 0);
    if (!filter) return S_OK;
    VekIContainer_var filterContainer = ContainerOf(filter.get());
    VEK_ENSURE_HANDLE(filterContainer, E_UNEXPECTED);
    // Only the copy's link is unset; the filter itself stays where it is.
    if (!SameContainer(filterContainer.get(), pastedContainer)) (void)attrs->UnsetAttributeValue(key.get());
    return S_OK;
}

// A copy without a plane definition has nothing to follow, but one with a definition must have a
// profile view as its association manager.
HRESULT VekMoxViewCCPUpdateOperation::DropFollowedView(VekBaseUnknown* pastedContainer) {
    VekI3DPlaneDefinition_var definition(pasted_);
    if (!definition) return S_OK;
    VekIMoxSyncProfileView_var profileView(definition->GetAssocManager());
    VEK_ENSURE_HANDLE(profileView, E_UNEXPECTED);
    VekIView_var followed = profileView->GetAssocView();
    if (!followed) return S_OK;
    VekIContainer_var followedContainer = ContainerOf(followed.get());
    VEK_ENSURE_HANDLE(followedContainer, E_UNEXPECTED);
    if (!SameContainer(followedContainer.get(), pastedContainer)) (void)profileView->RemoveAssocView();
    return S_OK;
}

// Un-aligns only when the source has a reference view and the copy has none. A copy that still has
// a reference keeps its alignment, and a source without one means nothing was lost.
HRESULT VekMoxViewCCPUpdateOperation::UnalignLostPosition() {
    VekIDbiViewPositioningLink_var sourceLink(source_);
    VEK_ENSURE_HANDLE(sourceLink, E_UNEXPECTED);
    VekBaseUnknown_var sourceReference;
    if (FAILED(sourceLink->GetReferenceView(sourceReference)) || !sourceReference) return S_OK;
    // A copy able to own a make-up but having none is left as it is; a copy without that interface
    // goes on to the link check.
    if (VekIDftViewMakeUpOwner_var owner(pasted_); owner) {
        VekBaseUnknown_var makeUp;
        const HRESULT found = owner->GetMakeUp(VekOut<VekBaseUnknown>(makeUp));
        if (FAILED(found) || !makeUp) return S_OK;
    }
    VekIDbiViewPositioningLink_var pastedLink(pasted_);
    VEK_ENSURE_HANDLE(pastedLink, E_UNEXPECTED);
    VekBaseUnknown_var pastedReference;
    if (FAILED(pastedLink->GetReferenceView(pastedReference)) || pastedReference) return S_OK;
    VEK_ENSURE_TRUE(SUCCEEDED(pastedLink->UnAlignedWithReferenceView()), "", E_UNEXPECTED);
    return S_OK;
}
