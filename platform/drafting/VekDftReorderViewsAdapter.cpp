/*
 * Works out the order a move gives to a sheet's children and hands the resulting views to the
 * sheet, which checks or applies it. ReorderObjects and ValidateObjectsOrder both pass through
 * ViewsOf, which calls the virtual GetReorderedViews, so an override of that method decides the
 * views for both. The children are read from the owner on each call and rearranged in local lists,
 * so the sheet itself is touched only by the final call.
 */
#include "VekDftReorderViewsAdapter.h"

#include "VekAssert.h"
#include "VekIDftSheetViews.h"
#include "VekISheet.h"

VEK_DEFINE_CLASS(VekDftReorderViewsAdapter, VekMetaClass::KindStatelessExtension, VekIDftReorderViews::MetaObject(),
                 "DrwSheet", "VekDrafting")

namespace {

constexpr const char* NotChildren = "Objects to move are not sheet children";

VekBaseUnknown* ImplOf(VekBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// Gives a position counted from 1, or 0 when absent. The object must already be an implementation
// pointer, as only the list's side is converted here.
int PositionOf(const VekListValVekISpecObject_var& list, VekBaseUnknown* object) {
    for (int i = 1; i <= list.Size(); ++i)
        if (list[i] && ImplOf(list[i].get()) == object) return i;
    return 0;
}

}  // namespace

HRESULT VekDftReorderViewsAdapter::ValidateObjectsOrder(const VekListValVekISpecObject_var& objects) {
    VekListValVekISpecObject_var children;
    HRESULT rc = GetSpecsTreeOrderedChildren(children);
    if (FAILED(rc)) return rc;
    // Without the count test an incomplete list would pass: for children A, B, C the objects A, B
    // would simply give C, A, B. Strangers and repeats are refused later, in
    // ReorderViewsAndSections.
    VEK_ENSURE(objects.Size() == children.Size(), "The order does not hold each child once", E_INVALIDARG);
    // Every child moved to the end, in the order given, is that order; the views it gives must suit the sheet.
    VekListValVekBaseUnknown_var views;
    rc = ViewsOf(objects, nullptr, 1, views);
    if (FAILED(rc)) return rc;
    VekISheet_var sheet(GetOwner());
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    return sheet->ValidateViewOrder(views);
}

HRESULT VekDftReorderViewsAdapter::ReorderObjects(const VekListValVekISpecObject_var& objects,
                                                  const VekBaseUnknown_var& target, unsigned char flag) {
    VekListValVekBaseUnknown_var views;
    const HRESULT rc = ViewsOf(objects, target, flag, views);
    if (FAILED(rc)) return rc;
    VekISheet_var sheet(GetOwner());
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    return sheet->ReorderViews(views);
}

HRESULT VekDftReorderViewsAdapter::ViewsOf(const VekListValVekISpecObject_var& objects,
                                           const VekBaseUnknown_var& target, unsigned char flag,
                                           VekListValVekBaseUnknown_var& views) {
    VekListValVekISpecObject_var ordered;
    const HRESULT rc = GetReorderedViews(objects, target, flag, ordered);
    if (FAILED(rc)) return rc;
    for (const VekISpecObject_var& view : ordered) views.Append(VekBaseUnknown_var(view ? view->GetImpl() : nullptr));
    return S_OK;
}

HRESULT VekDftReorderViewsAdapter::GetSpecsTreeOrderedChildren(VekListValVekISpecObject_var& children) {
    VekIDftSheetViews_var views(GetOwner());
    VEK_ENSURE_HANDLE(views, E_UNEXPECTED);
    VekListValVekBaseUnknown_var found;
    const HRESULT rc = views->GetViewsAndSections(found);
    if (FAILED(rc)) return rc;
    for (const VekBaseUnknown_var& child : found) {
        // A child that does not answer VekISpecObject is left out, so it does not count in the
        // size test of ValidateObjectsOrder.
        VekISpecObject_var feature(child);
        if (feature) children.Append(feature);
    }
    return S_OK;
}

HRESULT VekDftReorderViewsAdapter::ReorderViewsAndSections(const VekListValVekISpecObject_var& objects,
                                                           const VekBaseUnknown_var& target, unsigned char flag,
                                                           VekListValVekISpecObject_var& ordered) {
    VekListValVekISpecObject_var rest;
    const HRESULT rc = GetSpecsTreeOrderedChildren(rest);
    if (FAILED(rc)) return rc;
    VekListValVekISpecObject_var moved;
    bool valid = flag <= 1;
    for (int i = 1; valid && i <= objects.Size(); ++i) {
        VekBaseUnknown* object = ImplOf(objects[i].get());
        const int at = object ? PositionOf(rest, object) : 0;
        valid = at != 0;
        if (valid) {
            moved.Append(rest[at]);
            // Taking each found object out of rest is what catches repeats: the second search for
            // it finds nothing. A target among the moved objects fails below for the same reason.
            rest.RemovePosition(at);
        }
    }
    int insertAt = rest.Size() + 1;
    if (valid && target) {
        // The target is searched after the removals, so its position fits the shortened list.
        // Moving D, A before C in A, B, C, D leaves B, C with the target at 2, and gives B, D, A,
        // C; with flag 1 the insertion starts at 3 and gives B, C, D, A.
        const int at = PositionOf(rest, ImplOf(target.get()));
        valid = at != 0;
        insertAt = flag == 0 ? at : at + 1;
    }
    // Every refusal meets here, a bad flag included, before ordered is touched.
    VEK_ENSURE(valid, NotChildren, E_INVALIDARG);
    for (int i = 1; i <= moved.Size(); ++i) rest.InsertAt(insertAt + i - 1, moved[i]);
    ordered.Append(rest);
    return S_OK;
}

HRESULT VekDftReorderViewsAdapter::GetReorderedViews(const VekListValVekISpecObject_var& objects,
                                                     const VekBaseUnknown_var& target, unsigned char flag,
                                                     VekListValVekISpecObject_var& views) {
    return ReorderViewsAndSections(objects, target, flag, views);
}
