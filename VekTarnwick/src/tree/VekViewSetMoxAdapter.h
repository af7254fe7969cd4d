// Base of the view-set extensions: what every kind of set does with a new view. It instantiates the view feature,
// gives it its type, plane and the set's naming strategy, lists it in "ViewsInSet" and puts its make-up on the
// sheet; for a view made from a callout drawn in another view it computes the plane.
// A creation that fails after the view feature was made takes it back: the "ViewsInSet" entry, the make-up made for
// it and the view go, and the out reference is released and cleared, so no view stays listed but never placed.
#pragma once
#include "VekExport.h"
#include "VekExtension.h"
#include "VekISpecAttrKey.h"
#include "VekIView.h"
#include "VekIViewSet.h"
#include "VekMathPlane.h"
#include "VekMoxBasicCallout.h"

class VEK_TESTED_INTERNAL VekViewSetMoxAdapter : public VekImplements<VekExtension, VekIViewSet> {
public:
    VekViewSetMoxAdapter() = default;

    // A view from a callout drawn across the reference view: types 7, 9 and 10 for callout types 0, 1 and 2.
    virtual HRESULT DoAddRelatedView(VekIView* reference, VekMoxBasicCallout callout, const VekIID& iid, void** view);
    HRESULT GetViewsInSet(VekListValVekISpecObject_var& views) override;
    // A new view feature of type 12 in the set's container, in no set yet.
    virtual HRESULT CreateView(VekIView** view);
    virtual HRESULT SetRelatedViewPlane(VekIView* newView, VekIView* reference, const VekMoxBasicCallout& callout);

    // Appends the view to "ViewsInSet" and puts a new make-up of it on the set's sheet. On failure the entry and
    // the make-up are taken back; the view is the caller's.
    HRESULT AddViewToSet(VekIView* view);
    // Origin: the foot of the reference origin on the callout line; first direction: the reference plane's
    // normal reversed; second: the callout from start to end (reversed for orientation 0), in 3D.
    HRESULT ComputeRelatedViewPlane(VekIView* reference, const VekMoxBasicCallout& callout, VekMathPlane& plane);
    // The plane of the view's sketch.
    HRESULT GetViewPlane(VekBaseUnknown_var view, VekMathPlane& plane);
    // Type, plane and the set's naming strategy: a strategy other than 0 and 1 is logged and not copied, an
    // unvaluated one copies nothing.
    HRESULT SetViewProperties(VekIView* view, int viewType, const VekMathPlane& plane);
    static HRESULT ReadFeatureList(VekBaseUnknown* feature, VekISpecAttrKey* key, VekListValVekISpecObject_var& list);

protected:
    ~VekViewSetMoxAdapter() override = default;

    // Takes back a view that a creation made and could not finish (AddViewToSet has taken back its own part): the
    // view and the out reference.
    static void DiscardNewView(VekIView* view, void** out);
    // CreateView; null, logged "Unable to instanciate a View.", when it makes nothing.
    VekIView_var InstantiateNewView();
    // Queries the new view for iid into out; E_FAIL when it does not answer.
    static HRESULT HandOut(VekIView* view, const VekIID& iid, void** out);

private:
    // Takes the view out of "ViewsInSet" again (its last position).
    void RemoveFromSet(VekBaseUnknown* view);
};
