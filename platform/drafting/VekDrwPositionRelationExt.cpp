/*
 * Keeps a positioning relation's two views as link attributes on the relation itself and finds the
 * make-up through the father of the relation's feature. Detach empties the make-up's link and then
 * both attributes; Restore goes the other way, reading the make-up and writing the attributes, so
 * it needs a make-up that still holds its link.
 */
#include "VekDrwPositionRelationExt.h"

#include "VekAssert.h"
#include "VekDftViewMakeUpAdapter.h"
#include "VekFeature.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDrwPositionRelationExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekDrwPositionRelationExt::TypeName, "VekDrafting")

namespace {

constexpr const char* ViewAttr = "RelationView";
constexpr const char* ReferenceAttr = "RelationReference";

VekDftViewMakeUpAdapter* MakeUpOf(VekBaseUnknown* relation) {
    VekFeature* f = VekFeature::FromUnknown(relation);
    VekFeature* father = f ? f->GetFather() : nullptr;
    return father ? VekDftViewMakeUpAdapter::FromUnknown(static_cast<VekBaseObject*>(father)) : nullptr;
}

}  // namespace

HRESULT VekDrwPositionRelationExt::GetViews(VekBaseUnknown_var& positioned, VekBaseUnknown_var& reference) {
    positioned = VekSpecAttrByName::GetLink(GetOwner(), ViewAttr);
    reference = VekSpecAttrByName::GetLink(GetOwner(), ReferenceAttr);
    // S_FALSE passes a SUCCEEDED test and one of the handles may still be set, so callers must
    // check both.
    return positioned && reference ? S_OK : S_FALSE;
}

HRESULT VekDrwPositionRelationExt::Detach() {
    VekDftViewMakeUpAdapter* makeUp = MakeUpOf(GetOwner());
    VEK_ENSURE(makeUp, "The relation has no make-up", E_FAIL);
    // The make-up goes first: if it refuses, both attributes still name their views.
    HRESULT rc = makeUp->ClearViewLink();
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetLink(GetOwner(), ViewAttr, nullptr);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetLink(GetOwner(), ReferenceAttr, nullptr);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekDrwPositionRelationExt::Restore() {
    VekDftViewMakeUpAdapter* makeUp = MakeUpOf(GetOwner());
    VEK_ENSURE(makeUp, "The relation has no make-up", E_FAIL);
    VekBaseUnknown_var view, reference;
    (void)makeUp->GetView(view);
    (void)makeUp->GetViewLink(reference);
    // Both handles are tested before the first write, so a failed lookup leaves the attributes as
    // they were.
    VEK_ENSURE(view && reference, "The relation has no views to restore", E_FAIL);
    HRESULT rc = VekSpecAttrByName::SetLink(GetOwner(), ViewAttr, view.get());
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetLink(GetOwner(), ReferenceAttr, reference.get());
    return FAILED(rc) ? rc : S_OK;
}
