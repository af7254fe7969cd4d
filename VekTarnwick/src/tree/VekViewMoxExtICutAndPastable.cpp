/*
 * Decides which objects go along when a layout view is removed or extracted, and adjusts the links
 * of a pasted copy. Removal and paste let the base adapter work first and then add the layout's
 * own step; extraction builds its list here, from the view's set and axis manager. No state is
 * kept between calls: what is needed is read from the owner, and the results gather in the
 * caller's object list. A foreign format sends removal and paste back to the base alone, while
 * extraction refuses it.
 */
#include "VekViewMoxExtICutAndPastable.h"

#include <unordered_set>

#include "VekAssert.h"
#include "VekIMoxViewInSection.h"
#include "VekIMoxViewInSet.h"
#include "VekISpecObject.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekLayoutClass.h"
#include "VekLayoutLoad.h"
#include "VekMoxViewCCPUpdateOperation.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekSharedNames.h"
#include "VekSpecIsClipSource.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMoxExtICutAndPastable, VekMetaClass::KindDataExtension,
                        VekExtViewCCPAdapter::MetaObject(), VekTypeName::ViewMox)

namespace {

// Removal refuses these types and extraction excuses them for having no set, so a change here
// alters both.
bool IsFixedView(int type) { return type == 0 || type == 13; }

// Also false for an object that does not answer VekISpecObject, so one test covers both
// conditions.
bool InFeatureContainer(VekBaseUnknown* object) {
    VekISpecObject_var spec(object);
    return spec && spec->GetFeatContainer();
}

}  // namespace

const VekFormat* VekViewMoxExtICutAndPastable::GetNativeFormat() {
    const VekFormat* format = VekFormat::GetRegisteredFormat(VekTypeName::VekMoxCont);
    VEK_ENSURE_POINTER(format, nullptr);
    return format;
}

// The comparison goes through IsEqual, so the caller's format need not be the registered object
// itself.
bool VekViewMoxExtICutAndPastable::IsNativeFormat(const VekFormat* format) {
    VEK_ENSURE_POINTER(format, false);
    return format->IsEqual(GetNativeFormat());
}

// The object offered plays no part: the format alone decides.
int VekViewMoxExtICutAndPastable::AcceptsFormat(VekBaseUnknown*, const VekFormat* format) {
    VEK_ENSURE_POINTER(format, 0);
    VEK_ENSURE_TRUE(IsNativeFormat(format), "", 0);
    return 1;
}

int VekViewMoxExtICutAndPastable::BoundaryRemove(VekListValVekBaseUnknown_var& objects,
                                                 const VekListValVekBaseUnknown_var* already, const VekFormat* format) {
    VEK_ENSURE_POINTER(format, 0);
    if (!IsNativeFormat(format)) {
        VEK_ASSERT_MSG("A view is not in its native context.");
        return VekExtViewCCPAdapter::BoundaryRemove(objects, already, format);
    }
    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(InFeatureContainer(GetOwner()) && view, 0);
    // Both refusals stand before the base call, so a refused view leaves the object list as it
    // was.
    VEK_ENSURE(!IsFixedView(view->GetViewType()), "Cutting/delete such a view (main/back) is forbiden.", 0);
    VEK_ENSURE(!VekSpecIsClipSource(GetOwner()), "Performing a cut/delete in the clipboard is forbiden", 0);
    const int answer = VekExtViewCCPAdapter::BoundaryRemove(objects, already, format);
    // The emptied-set step must follow the base call, which puts this view among the objects.
    // Under the old creation mode, or for a view that does not answer VekIMoxViewInSet, the base's
    // answer is final.
    if (VekLayoutLoad::OldViewMoxCreation() || !VekIMoxViewInSet_var(GetOwner())) return answer;
    const HRESULT emptied = AddEmptiedSetToRemoval(objects);
    VEK_ENSURE_TRUE(SUCCEEDED(emptied), "", 0);
    // An appended set is work done, so the answer becomes 1 even if the base said 0; S_FALSE
    // leaves the base's answer alone.
    return emptied == S_OK ? 1 : answer;
}

// Strikes from the set's list the views that are going and looks at what is left. With views A, B,
// C, owner C and objects B and C, A remains and the answer is S_FALSE; were A among the objects
// too, the list would end empty and the set would be appended.
HRESULT VekViewMoxExtICutAndPastable::AddEmptiedSetToRemoval(VekListValVekBaseUnknown_var& objects) {
    VekIMoxViewInSet_var inSet(GetOwner());
    VEK_ENSURE_HANDLE(inSet, E_UNEXPECTED);
    VekISpecObject_var set;
    VEK_ENSURE_TRUE(SUCCEEDED(inSet->GetViewSet(VekOut<VekISpecObject>(set))), "", E_UNEXPECTED);
    VekIViewSet_var viewSet(set);
    VEK_ENSURE_HANDLE(viewSet, E_UNEXPECTED);
    VekListValVekISpecObject_var views;
    VEK_ENSURE(SUCCEEDED(viewSet->GetViewsInSet(views)), "Unable to retrieve the list of views in this set.", E_FAIL);
    // The view itself is being removed; the removal is indexed only when the set has other views to look for.
    std::unordered_set<VekBaseUnknown*> removed;
    bool indexed = false;
    // Positions start at 1 and are walked from the end, so removing one does not shift those still
    // to be visited.
    for (int pos = views.Size(); pos >= 1; --pos) {
        // An unreadable entry stays in the list and so counts as a view that remains, which keeps
        // the set.
        if (!views[pos]) {
            VEK_ASSERT_MSG("Unable to retrieve itf VekISpecObject.");
            continue;
        }
        if (views[pos]->GetImpl() == GetOwner()->GetImpl()) {
            views.RemovePosition(pos);
            continue;
        }
        if (!indexed) {
            for (const VekBaseUnknown_var& o : objects)
                if (o) removed.insert(o->GetImpl());
            indexed = true;
        }
        // The index holds GetImpl() pointers, so the lookup must use the same pointer and not the
        // interface handle.
        if (removed.count(views[pos]->GetImpl())) views.RemovePosition(pos);
    }
    if (views.Size() > 0) return S_FALSE;
    objects.Append(VekBaseUnknown_var(set.get()));
    return S_OK;
}

int VekViewMoxExtICutAndPastable::ExtractViewBoundary(VekListValVekBaseUnknown_var& objects,
                                                      const VekListValVekBaseUnknown_var* already,
                                                      const VekFormat* format) {
    VEK_ENSURE_POINTER(format, 0);
    VEK_ENSURE_HANDLE(InFeatureContainer(GetOwner()), 0);
    VEK_ENSURE_TRUE(IsNativeFormat(format), "", 0);
    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, static_cast<int>(E_UNEXPECTED));
    VEK_ENSURE(format->IsEqual(GetNativeFormat()), "Unsupported format", 0);
    // A view already in the clipboard, or one under the old creation mode, counts as done with
    // nothing added to the objects.
    if (VekSpecIsClipSource(GetOwner()) || VekLayoutLoad::OldViewMoxCreation()) return 1;
    int answer = 1;
    const bool fixed = IsFixedView(view->GetViewType());
    if (VekIMoxViewInSet_var inSet(GetOwner()); inSet) {
        VekISpecObject_var set;
        const HRESULT found = inSet->GetViewSet(VekOut<VekISpecObject>(set));
        // Success alone is not enough, since a fixed view gets S_FALSE with a null set. A view of
        // type 13 therefore adds no set and keeps the answer 1.
        if (SUCCEEDED(found) && set) {
            objects.Append(VekBaseUnknown_var(set.get()));
        } else if (!fixed) {
            // The two fixed views belong to no set by design.
            VEK_ASSERT_BOOL("Internal error");
            // The answer drops to 0 but the work goes on, so the axis manager is still extracted.
            answer = 0;
        }
    } else if (!VekIMoxViewInSection_var(GetOwner()) && !fixed) {
        VEK_ASSERT_MSG("Internal error");
        answer = 0;
    }
    VekISpecObject_var axisManager;
    if (FAILED(VekMoxViewPlanePrivateToolbox::GetAxisManager(GetOwner(), VekOut<VekISpecObject>(axisManager)))) {
        VEK_ASSERT_BOOL("");
        return 0;
    }
    // Having no axis manager is accepted; only a failed lookup is an error. An existing one adds
    // itself, through its own extraction, to the same object list.
    if (axisManager) {
        VekICutAndPastable_var ccp(axisManager);
        VEK_ENSURE_HANDLE(ccp, 0);
        VEK_ENSURE_TRUE(ccp->BoundaryExtract(objects, already, format) != 0, "", 0);
    }
    return answer;
}

int VekViewMoxExtICutAndPastable::Update(VekBaseUnknown_Associations& associations, const VekFormat* format,
                                         VekListValVekBaseUnknown_var* targets) {
    VEK_ENSURE_POINTER(format, 0);
    VEK_ENSURE_HANDLE(InFeatureContainer(GetOwner()), 0);
    if (!IsNativeFormat(format)) {
        VEK_ASSERT_MSG("viewMox is not in its native context.");
        return VekExtViewCCPAdapter::Update(associations, format, targets);
    }
    // The base update comes first, and the link operation runs only if it answered something other
    // than 0.
    const int answer = VekExtViewCCPAdapter::Update(associations, format, targets);
    VEK_ENSURE(answer != 0, "specsmodeler Update failed", 0);
    // A copy lying in the clipboard stops here, so its links are adjusted only once it is pasted
    // elsewhere.
    if (VekSpecIsClipSource(GetOwner())) return answer;
    VekBaseUnknown_var source = associations.WasAssociatedTo(GetOwner());
    VEK_ENSURE_HANDLE(source, 0);
    VekMoxViewCCPUpdateOperation operation(GetOwner(), source.get());
    // A failure here is only logged: the pasted view stays and the base's answer is returned.
    if (FAILED(operation.ApplyOperation())) VEK_ASSERT_MSG("failed to run the clean or reroute link ccp");
    return answer;
}
