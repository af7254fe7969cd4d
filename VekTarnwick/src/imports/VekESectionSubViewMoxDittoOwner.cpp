/*
 * Fills a section sub-view's ditto owner from the sub-view's direct children, and hands the redraw
 * graph the node that VekSectionSubViewRedrawNode picks.
 */
#include "VekESectionSubViewMoxDittoOwner.h"

#include "VekAssert.h"
#include "VekIDescendants.h"
#include "VekIDftAggregatedObject.h"
#include "VekLayoutClass.h"
#include "VekSectionSubViewRedrawNode.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionSubViewMoxDittoOwner, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::SectionSubViewMox)

void VekESectionSubViewMoxDittoOwner::AggregateChildren() {
    VekIDescendants_var subView(GetOwner());
    VEK_ENSURE_HANDLE(subView, );
    VekListValVekISpecObject_var children;
    (void)subView->GetDirectChildren("VekI2DDitto", children);
    for (const VekISpecObject_var& child : children) {
        // The ditto does the joining through its own interface; this owner does not append it
        // directly.
        VekIDftAggregatedObject_var joining(child);
        VEK_ENSURE_HANDLE(joining, );
        // Earlier joins are not undone: if the second of three dittos fails, the first stays and
        // the third is not tried.
        VEK_ENSURE_TRUE(SUCCEEDED(joining->AddToOwner(VekBaseUnknown_var(GetOwner()))), "", );
    }
}

const VekIID& VekESectionSubViewMoxDittoOwner::GetOwnerIID() { return IID_VekIDittoOwner; }

HRESULT VekESectionSubViewMoxDittoOwner::ManageRedrawGraph(unsigned char flag) {
    VekBaseUnknown_var node;
    // Whatever code the lookup or the helper fails with, the caller sees E_UNEXPECTED.
    if (FAILED(VekSectionSubViewRedrawNode(GetOwner(), node))) return E_UNEXPECTED;
    VEK_ENSURE_TRUE(SUCCEEDED(ManageRedrawGraphHelper(node, flag)), "", E_UNEXPECTED);
    return S_OK;
}
