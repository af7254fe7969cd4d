/*
 * Decides which views travel with a view set on cut or copy, and trims the list of a pasted set.
 * ExtractSetMembers reports the set's views as members, and UpdatePastedSet later drops list
 * entries that are not among the pasted objects. It changes nothing in the clipboard or when the
 * set has a father in the operation.
 */
#include "VekViewSetMoxExtICutAndPastable.h"

#include <unordered_set>

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekIViewSet.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"
#include "VekViewSetMoxAdapter.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewSetMoxExtICutAndPastable, VekMetaClass::KindDataExtension,
                        VekSetMoxCutAndPastableAdapter::MetaObject(), VekTypeName::ViewSetMox)

HRESULT VekViewSetMoxExtICutAndPastable::ExtractSetMembers(VekListValVekBaseUnknown_var& members,
                                                           VekListValVekBaseUnknown_var& further,
                                                           const VekFormat* format) {
    // An owner that is no view set, or has no container, answers S_OK with both lists untouched;
    // past these checks, further is always left empty.
    VekIViewSet_var set(GetOwner());
    VEK_ENSURE_HANDLE(set, S_OK);
    VEK_ENSURE_POINTER(format, E_UNEXPECTED);
    VekISpecObject_var spec(GetOwner());
    VEK_ENSURE_HANDLE(spec && spec->GetFeatContainer(), S_OK);
    members.RemoveAll();
    further.RemoveAll();
    VekListValVekISpecObject_var views;
    VEK_ENSURE_TRUE(SUCCEEDED(set->GetViewsInSet(views)), "", E_UNEXPECTED);
    for (const VekISpecObject_var& view : views) {
        if (!view) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        members.Append(VekBaseUnknown_var(view.get()));
    }
    return S_OK;
}

HRESULT VekViewSetMoxExtICutAndPastable::UpdatePastedSet(const VekFormat*, VekBaseUnknown_Associations& associations,
                                                         bool hasFather, bool inClipboard) {
    if (inClipboard || hasFather) return S_OK;
    VekISpecAttrAccess_var attrs(GetOwner());
    VEK_ENSURE_HANDLE(attrs, E_UNEXPECTED);
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeyViewSetMoxViewsInSet();
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VekListValVekISpecObject_var views;
    VEK_ENSURE(SUCCEEDED(VekViewSetMoxAdapter::ReadFeatureList(GetOwner(), key, views)),
               "Unable to retrieve the ViewsInSet list.", E_FAIL);
    VekListValVekBaseUnknown_var copies;
    associations.GetPastedObjects(copies);
    // Holds implementation pointers, so an object matches whichever interface it was reached
    // through.
    std::unordered_set<VekBaseUnknown*> pasted;
    for (const VekBaseUnknown_var& c : copies)
        if (c) pasted.insert(c->GetImpl());
    // Going down from the end means a removal cannot shift a position still to be visited: with
    // [A, B, C] and B not pasted, position 2 goes and A is still at 1.
    for (int pos = views.Size(); pos >= 1; --pos) {
        if (!views[pos]) {
            VEK_ASSERT_MSG("Corrupted model.");
            continue;
        }
        if (pasted.count(views[pos]->GetImpl()) == 0) (void)attrs->RemoveValue(key, pos);
    }
    return S_OK;
}
