/*
 * Collects what a layout view's update status depends on: use-edges with their imported arcs, then
 * the axis manager, then the sketch support. The first collection also creates a listener that
 * adds imported geometry created later to the graph, and the destructor detaches it.
 */
#include "VekEViewMoxDrwUpdate.h"

#include "VekAssert.h"
#include "VekI2DArc.h"
#include "VekI2DImportedGeometry.h"
#include "VekIDescendants.h"
#include "VekISketch.h"
#include "VekIUseEdgeOwner.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMoxDrwUpdate, VekMetaClass::KindDataExtension, VekECompDrwUpdateAdapter::MetaObject(),
                        VekTypeName::ViewMox)
VEK_DEFINE_FROM_UNKNOWN(VekEViewMoxDrwUpdate, VekECompDrwUpdateAdapter, VekIDrwUpdateObservable)

namespace {

// Views without a sketch support of their own: the two fixed views of a sheet, a view not typed yet, and 14.
bool FollowsSketchSupport(int viewType) { return viewType != 0 && viewType != 12 && viewType != 13 && viewType != 14; }

}  // namespace

VekEViewMoxDrwUpdate::~VekEViewMoxDrwUpdate() {
    // The listener holds a plain pointer to this node and may be referenced elsewhere, so the
    // pointer must be cleared before the node goes.
    if (listener_) listener_.get()->Detach();
}

void VekEViewMoxDrwUpdate::GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) {
    // Created once, however often dependencies are collected, so the sketch does not get a second
    // observer.
    if (!listener_) {
        listener_ = VekVar<VekEViewMoxDrwUpdateListener>::Adopt(new VekEViewMoxDrwUpdateListener());
        (void)listener_.get()->Attach(this);
    }
    VekIUseEdgeOwner_var owner(GetOwner());
    VEK_ENSURE_HANDLE(owner, );
    VekListValVekBaseUnknown_var useEdges;
    (void)owner->ListAggregated(useEdges);
    for (const VekBaseUnknown_var& useEdge : useEdges) {
        // Appended before its descendants are looked at, so a use-edge without VekIDescendants
        // still counts itself.
        dependencies.Append(VekISpecObject_var(useEdge));
        VekIDescendants_var descendants(useEdge);
        if (!descendants) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        VekListValVekISpecObject_var all;
        (void)descendants->GetAllChildren("", all);
        for (const VekISpecObject_var& descendant : all) {
            if (!descendant) {
                VEK_ASSERT_POINTER("");
                continue;
            }
            // Both interfaces are required: an imported descendant that is no arc is left out.
            if (VekI2DImportedGeometry_var(descendant) && VekI2DArc_var(descendant)) dependencies.Append(descendant);
        }
    }

    VekISpecObject* axisManager = nullptr;
    VEK_ENSURE_TRUE(SUCCEEDED(VekMoxViewPlanePrivateToolbox::GetAxisManager(GetOwner(), &axisManager)), "", );
    // Success with a null axis manager is accepted and adds nothing; otherwise Adopt takes over
    // the returned reference.
    if (axisManager != nullptr) dependencies.Append(VekISpecObject_var::Adopt(axisManager));

    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, );
    // Type 12 stops here with the use-edges and axis manager already listed, while type 1 goes on
    // to its support.
    if (!FollowsSketchSupport(view->GetViewType())) return;
    VekISketch_var sketch(GetOwner());
    VEK_ENSURE_HANDLE(sketch, );
    VekISpecObject_var support;
    VEK_ENSURE_TRUE(SUCCEEDED(sketch->GetPlanarSupport(support)), "", );
    if (support) dependencies.Append(support);
}
