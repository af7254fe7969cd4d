// Base of the view-set managers: creates the view sets of a sheet, lists them ("ViewSetsList") and finds the set
// that holds a view. How a new set is made is the derived class's (InstantiateViewSet, InitializeViewSet).
// Out pointers carry a reference for the caller and are null on failure. A set this manager instantiated is deleted
// again when a later step of the same call fails, so no set stays in the container outside "ViewSetsList".
#pragma once
#include "VekExport.h"
#include "VekExtension.h"
#include "VekISpecAttrKey.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"

class VEK_TESTED_INTERNAL VekViewSetManagerAdapter : public VekImplements<VekExtension, VekIViewSetManager> {
public:
    VekViewSetManagerAdapter() = default;

    // A new set made from scratch, appended to "ViewSetsList", handed out for iid.
    HRESULT CreateViewSet(const VekIID& iid, void** viewSet) override;
    // A new set with the view box of the set that holds the view; E_UNEXPECTED, nothing created, for a view in
    // no set.
    HRESULT CreateViewSetForView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) override;
    // The set or section of this sheet whose views include the view; E_FAIL when none does.
    HRESULT GetViewSetOfView(VekBaseUnknown* view, const VekIID& iid, void** viewSet) override;
    // The features of "ViewSetsList", in order.
    HRESULT GetViewSets(VekListValVekISpecObject_var& viewSets) override;

    virtual HRESULT InstantiateViewSet(VekIViewSet** viewSet) = 0;
    virtual HRESULT InitializeViewSet(VekIViewSet* reference, VekIViewSet** viewSet) = 0;

    // Appends the set to the sheet's "ViewSetsList"; E_UNEXPECTED (logged) for a set or sheet without the interfaces
    // that takes.
    HRESULT AddViewSetToSheet(VekIViewSet* viewSet);

    // The VekIViewSetManager of the view's father feature.
    static HRESULT GetViewSetManagerOfView(VekBaseUnknown* view, VekIViewSetManager** manager);
    // The features of a list attribute, in order; an empty position is logged and skipped.
    static HRESULT ReadListAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key, VekListValVekISpecObject_var& list);

protected:
    ~VekViewSetManagerAdapter() override = default;
    // Deletes a set this manager made and that a later step could not finish.
    static void DiscardViewSet(VekBaseUnknown* viewSet);
};
