/*
 * Fills a view's use-edge owner from the imported geometry sets directly under the view, leaving
 * each one to join by itself.
 */
#include "VekEUseEdgeOwner.h"

#include "VekAssert.h"
#include "VekIDescendants.h"
#include "VekIDftAggregatedObject.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEUseEdgeOwner, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(), "View",
                        VekTypeName::ViewMox, "DrwDetail")

void VekEUseEdgeOwner::AggregateChildren() {
    VekIDescendants_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, );
    VekListValVekISpecObject_var children;
    (void)view->GetDirectChildren("VekI2DImportedGeometrySet", children);
    for (const VekISpecObject_var& child : children) {
        VekIDftAggregatedObject_var joining(child);
        VEK_ENSURE_HANDLE(joining, );
        // A failure ends the loop without undoing earlier joins: if the third of four sets fails,
        // two have joined and the fourth is not asked.
        VEK_ENSURE_TRUE(SUCCEEDED(joining->AddToOwner(VekBaseUnknown_var(GetOwner()))), "", );
    }
}

const VekIID& VekEUseEdgeOwner::GetOwnerIID() { return IID_VekIUseEdgeOwner; }
