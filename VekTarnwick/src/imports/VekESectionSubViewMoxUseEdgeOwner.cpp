/*
 * Fills a section sub-view's use-edge owner by appending the imported geometry sets directly under
 * the sub-view, and links the owner to the redraw graph through the node found for that sub-view.
 */
#include "VekESectionSubViewMoxUseEdgeOwner.h"

#include "VekAssert.h"
#include "VekIDescendants.h"
#include "VekLayoutClass.h"
#include "VekSectionSubViewRedrawNode.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionSubViewMoxUseEdgeOwner, VekMetaClass::KindDataExtension,
                        VekBaseUnknown::MetaObject(), VekTypeName::SectionSubViewMox)

void VekESectionSubViewMoxUseEdgeOwner::AggregateChildren() {
    VekIDescendants_var subView(GetOwner());
    VEK_ENSURE_HANDLE(subView, );
    VekListValVekISpecObject_var children;
    (void)subView->GetDirectChildren("VekI2DImportedGeometrySet", children);
    // A refusal is reported and the loop goes on: with three children and the second refused, the
    // first and third are still appended.
    for (const VekISpecObject_var& child : children)
        if (FAILED(Append(VekBaseUnknown_var(child.get())))) VEK_ASSERT_BOOL("");
}

const VekIID& VekESectionSubViewMoxUseEdgeOwner::GetOwnerIID() { return IID_VekIUseEdgeOwner; }

HRESULT VekESectionSubViewMoxUseEdgeOwner::ManageRedrawGraph(unsigned char flag) {
    VekBaseUnknown_var node;
    if (FAILED(VekSectionSubViewRedrawNode(GetOwner(), node))) return E_UNEXPECTED;
    VEK_ENSURE_TRUE(SUCCEEDED(ManageRedrawGraphHelper(node, flag)), "", E_UNEXPECTED);
    return S_OK;
}
