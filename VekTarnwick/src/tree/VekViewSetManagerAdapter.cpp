#include "VekViewSetManagerAdapter.h"

#include <algorithm>
#include <vector>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekFeature.h"
#include "VekI3DPlaneDefinition.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekViewSetListFacts.h"

HRESULT VekViewSetManagerAdapter::CreateViewSet(const VekIID& iid, void** viewSet) {
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    *viewSet = nullptr;
    VekIViewSet* raw = nullptr;
    const HRESULT made = InstantiateViewSet(&raw);
    VekIViewSet_var created = VekIViewSet_var::Adopt(raw);
    VEK_ENSURE(SUCCEEDED(made) && created, "Unable to instanciate a ViewSet.", E_FAIL);
    HRESULT rc = created->QueryInterface(iid, viewSet);
    if (SUCCEEDED(rc)) {
        rc = AddViewSetToSheet(created.get());
        if (FAILED(rc) && *viewSet != nullptr) static_cast<VekBaseUnknown*>(*viewSet)->Release();
    }
    if (FAILED(rc)) {
        *viewSet = nullptr;
        DiscardViewSet(created.get());
        VEK_ASSERT_MSG("Unable to add a ViewSet to this Sheet.");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT VekViewSetManagerAdapter::CreateViewSetForView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    *viewSet = nullptr;
    VekIViewSetManager_var manager;
    (void)GetViewSetManagerOfView(view, VekOut<VekIViewSetManager>(manager));
    VEK_ENSURE_HANDLE(manager, E_UNEXPECTED);
    // A view in no set gives no reference; the set made from it then fails below, before anything is created.
    VekIViewSet_var reference;
    (void)manager->GetViewSetOfView(view, VekIViewSet::ClassId(), VekOut(reference));
    VekIViewSet_var created;
    (void)InitializeViewSet(reference.get(), VekOut<VekIViewSet>(created));
    VEK_ENSURE_HANDLE(created, E_UNEXPECTED);
    if (FAILED(created->QueryInterface(iid, viewSet))) {
        *viewSet = nullptr;
        DiscardViewSet(created.get());
        VEK_ASSERT_MSG("Unable to retrieve the requested itf.");
        return E_FAIL;
    }
    if (FAILED(AddViewSetToSheet(created.get()))) {
        static_cast<VekBaseUnknown*>(*viewSet)->Release();
        *viewSet = nullptr;
        DiscardViewSet(created.get());
        return E_FAIL;
    }
    return S_OK;
}

namespace {

// One entry of "ViewSetsList" as the search reads it: logs what it finds wrong and answers whether the entry lists
// the target (then *viewSet and rc hold the query of the set for iid).
bool SearchEntry(const VekISpecObject_var& entry, VekBaseUnknown* target, const VekIID& iid, void** viewSet,
                 HRESULT& rc) {
    VekIViewSet_var set(entry);
    if (!set) {
        VEK_ASSERT_MSG("Unable to retrieve itf VekIViewset.");
        return false;
    }
    VekListValVekISpecObject_var views;
    if (FAILED(set->GetViewsInSet(views))) {
        VEK_ASSERT_MSG("Unable to retrieve the views in the set.");
        return false;
    }
    if (views.IsEmpty()) {
        // A section or a view defined by a 3D plane may hold no view yet; a view set never should.
        if (!VekI3DPlaneDefinition_var(entry)) VEK_ASSERT_MSG("Corrupted model: empty set.");
        return false;
    }
    for (const VekISpecObject_var& listed : views) {
        if (!listed) {
            VEK_ASSERT_MSG("Corrupted model.");
            continue;
        }
        if (listed->GetImpl() == target) {
            rc = set->QueryInterface(iid, viewSet);
            return true;
        }
    }
    return false;
}

VekISpecObject_var SpecOf(const VekFeature* feature) {
    return VekISpecObject_var(
        static_cast<VekBaseUnknown*>(const_cast<VekBaseObject*>(static_cast<const VekBaseObject*>(feature))));
}

// What SearchEntry answers for a quiet view set that points at the target only through "ViewsInSet", without
// reading the list: it holds the target and logs nothing. False when the set does not answer as a view set; the
// search must then read it.
bool AnswerListingSet(const VekFeature* feature, const VekIID& iid, void** viewSet, HRESULT& rc) {
    VekIViewSet_var set(SpecOf(feature));
    if (!set) return false;
    rc = set->QueryInterface(iid, viewSet);
    return true;
}

}  // namespace

HRESULT VekViewSetManagerAdapter::GetViewSetOfView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    VekISpecObject_var spec(view);
    VEK_ENSURE_HANDLE(spec, E_UNEXPECTED);
    VekISpecObject_var father = spec->GetFather();
    VEK_ENSURE(father && VekIsEqual(father.get(), GetOwner()), "Precondition failed.", E_FAIL);
    VekBaseUnknown* target = view->GetImpl();
    const VekFeature* sheet = VekFeature::FromUnknown(GetOwner());
    const VekFeature* targetFeature = VekFeature::FromUnknown(target);
    const std::vector<VekBaseUnknown_var>* entries = sheet ? VekViewSetListFacts::SetList(sheet) : nullptr;
    HRESULT rc = E_FAIL;
    if (entries == nullptr || targetFeature == nullptr) {
        VekListValVekISpecObject_var sets;
        VEK_ENSURE_SUCCESS(GetViewSets(sets), "Unable to retrieve the list of sets.", E_FAIL);
        for (const VekISpecObject_var& entry : sets)
            if (SearchEntry(entry, target, iid, viewSet, rc)) return rc;
        return rc;
    }
    // The same search in the same order, without reading every set: only the sets that point at the view can
    // list it, and a set of one view or more that does not point at it gives nothing and logs nothing, so such a
    // set is passed over; one that points at it only through its views lists it and logs nothing either, so it is
    // the answer; every other entry is searched as it always was.
    const std::vector<VekFeature*> pointing = targetFeature->PointingFeatures();
    // When every entry is such a set, the search logs nothing and answers the one listed set that points at the
    // view, if there is one: no entry needs to be visited.
    if (VekViewSetListFacts* facts = VekViewSetListFacts::Of(sheet); facts != nullptr && facts->Loud() == 0) {
        const VekFeature* listed = nullptr;
        int candidates = 0;
        for (const VekFeature* feature : pointing)
            if (facts->Lists(feature)) ++candidates, listed = feature;
        if (candidates == 0) return E_FAIL;
        if (candidates == 1) {
            if (VekViewSetListFacts::PointsOnlyThroughViews(listed) && AnswerListingSet(listed, iid, viewSet, rc))
                return rc;
            VekISpecObject_var entry = SpecOf(listed);
            if (entry && SearchEntry(entry, target, iid, viewSet, rc)) return rc;
            return E_FAIL;
        }
    }
    for (const VekBaseUnknown_var& held : *entries) {
        const VekFeature* feature = VekFeature::FromUnknown(held.get());
        if (feature != nullptr && VekViewSetListFacts::IsQuietViewSet(feature)) {
            if (std::find(pointing.begin(), pointing.end(), feature) == pointing.end()) continue;
            if (VekViewSetListFacts::PointsOnlyThroughViews(feature) && AnswerListingSet(feature, iid, viewSet, rc))
                return rc;
        }
        VekISpecObject_var entry(held);
        if (!entry) {
            VEK_ASSERT_MSG("Internal error");
            continue;
        }
        if (SearchEntry(entry, target, iid, viewSet, rc)) return rc;
    }
    return rc;
}

HRESULT VekViewSetManagerAdapter::GetViewSets(VekListValVekISpecObject_var& viewSets) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeySheetMoxViewSetsList();
    VEK_ENSURE_POINTER(key && access->HasAttribute(key), E_UNEXPECTED);
    VEK_ENSURE_SUCCESS(ReadListAttribute(GetOwner(), key, viewSets), "Unable to retrieve the ViewSets list.", E_FAIL);
    return S_OK;
}

HRESULT VekViewSetManagerAdapter::AddViewSetToSheet(VekIViewSet* viewSet) {
    VekISpecObject_var set(viewSet);
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    // A new set is always one the sheet can aggregate.
    (void)access->SetSpecObject(VekKeySetPellwise::GetKeySheetMoxViewSetsList(), set.get(), 0);
    return S_OK;
}

HRESULT VekViewSetManagerAdapter::GetViewSetManagerOfView(VekBaseUnknown* view, VekIViewSetManager** manager) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_POINTER(manager, E_UNEXPECTED);
    *manager = nullptr;
    VekISpecObject_var spec(view);
    VEK_ENSURE_HANDLE(spec, E_UNEXPECTED);
    VekISpecObject_var father = spec->GetFather();
    VEK_ENSURE(father, "No father.", E_FAIL);
    VekIViewSetManager_var found(father);
    VEK_ENSURE(found, "Unable to retrieve itf VekIViewSetManager.", E_FAIL);
    *manager = found.Detach();
    return S_OK;
}

HRESULT VekViewSetManagerAdapter::ReadListAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key,
                                                    VekListValVekISpecObject_var& list) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    list.RemoveAll();
    VEK_ENSURE(access->HasAttribute(key), "This feature doesnt have the requested attribute", E_FAIL);
    int size = 0;
    (void)access->GetListSize(key, size);
    for (int pos = 1; pos <= size; ++pos) {
        VekISpecObject_var entry;
        const HRESULT read = access->GetSpecObject(key, VekOut<VekISpecObject>(entry), pos);
        if (FAILED(read) || !entry) {
            VEK_ASSERT_MSG("Internal error");
            continue;
        }
        list.Append(entry);
    }
    return S_OK;
}

void VekViewSetManagerAdapter::DiscardViewSet(VekBaseUnknown* viewSet) {
    if (viewSet != nullptr && FAILED(VekDftModelToolbox::DeleteSpec(viewSet))) VEK_ASSERT_MSG("Internal error");
}
