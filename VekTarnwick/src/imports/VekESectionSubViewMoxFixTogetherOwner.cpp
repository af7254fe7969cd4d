/*
 * Fills a section sub-view's fix-together owner by appending the sub-view's direct children of
 * that kind, and passes the node found for the sub-view to the redraw graph helper.
 */
#include "VekESectionSubViewMoxFixTogetherOwner.h"

#include "VekAssert.h"
#include "VekIDescendants.h"
#include "VekLayoutClass.h"
#include "VekSectionSubViewRedrawNode.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionSubViewMoxFixTogetherOwner, VekMetaClass::KindDataExtension,
                        VekBaseUnknown::MetaObject(), VekTypeName::SectionSubViewMox)

void VekESectionSubViewMoxFixTogetherOwner::AggregateChildren() {
    VekIDescendants_var subView(GetOwner());
    VEK_ENSURE_HANDLE(subView, );
    VekListValVekISpecObject_var children;
    (void)subView->GetDirectChildren("VekI2DFixTogether", children);
    for (const VekISpecObject_var& child : children) {
        // A null child ends the whole gathering, not just its own turn.
        VEK_ENSURE_POINTER(child, );
        // With three children and the second refused, the first stays appended and the third is
        // never reached.
        VEK_ENSURE_TRUE(SUCCEEDED(Append(VekBaseUnknown_var(child.get()))), "", );
    }
}

const VekIID& VekESectionSubViewMoxFixTogetherOwner::GetOwnerIID() { return IID_VekIFixTogetherOwner; }

HRESULT VekESectionSubViewMoxFixTogetherOwner::ManageRedrawGraph(unsigned char flag) {
    VekBaseUnknown_var node;
    // The node must be found first, as the helper works on it.
    if (FAILED(VekSectionSubViewRedrawNode(GetOwner(), node))) return E_UNEXPECTED;
    VEK_ENSURE_TRUE(SUCCEEDED(ManageRedrawGraphHelper(node, flag)), "", E_UNEXPECTED);
    return S_OK;
}
