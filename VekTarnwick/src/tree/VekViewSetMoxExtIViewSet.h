// The view set "ViewSetMox": one primary view and the views related to it (projections on the sides of the set's
// view box, views from a callout, duplicates, views on a given plane), and the view box that fixes the planes of
// the projection views, stored in the set's "ViewBox..." attributes. The box is written only before the first view.
#pragma once
#include "VekClass.h"
#include "VekDbiViewBox.h"
#include "VekExport.h"
#include "VekFromUnknown.h"
#include "VekIViewSetMox.h"
#include "VekViewSetMoxAdapter.h"

inline constexpr VekIID CLSID_VekViewSetMoxExtIViewSet = VekIID::Parse("{777577C8-19F6-4931-A002-3AEE34502C49}");

class VEK_TESTED_INTERNAL VekViewSetMoxExtIViewSet : public VekImplements<VekViewSetMoxAdapter, VekIViewSetMox> {
    VEK_DECLARE_CLASS(VekViewSetMoxExtIViewSet)
    VEK_DECLARE_FROM_UNKNOWN(VekViewSetMoxExtIViewSet)
public:
    // Types a view made on a given plane may have: 7, 9, 10 and 16, as bits.
    static constexpr unsigned PlaneViewTypes = 0x10680u;

    VekViewSetMoxExtIViewSet() = default;

    // VekIViewSet
    HRESULT AddCalloutView(VekIView* reference, VekMoxBasicCallout callout, const VekIID& iid, void** view) override;
    HRESULT AddPrimaryView(const VekIID& iid, void** view) override;
    // S_FALSE, nothing created, when the box has no view on that side or the set already holds that projection.
    HRESULT AddRelatedView(VekIView* reference, int side, const VekIID& iid, void** view) override;
    HRESULT AddViewFromReference(VekIView* reference, const VekIID& iid, void** view) override;
    // VekIViewSetMox
    HRESULT CreateViewFromPlane(const VekMathPlane& plane, int viewType, const VekIID& iid, void** view) override;
    HRESULT SetViewBox(VekDbiViewBox viewBox) override;
    HRESULT GetViewBox(VekDbiViewBox& viewBox) override;

    // S_OK when the set holds no view yet.
    virtual HRESULT CanAddPrimaryView();
    // S_OK: the view may be made; S_FALSE: nothing to make; E_FAIL: refused.
    virtual HRESULT CanAddRelatedView(VekIView* reference, int side);
    virtual HRESULT SetPrimaryViewProperties(VekIView* view);
    virtual HRESULT SetRelatedViewProperties(VekIView* view, VekIView* reference, int side);
    // S_OK when the reference lies on the box plane of its projection type, S_FALSE when it does not or has no
    // projection type, E_FAIL when a plane cannot be read.
    virtual HRESULT CheckReferenceView(VekIView* reference);
    virtual HRESULT SetPropertiesFromReference(VekIView* view, VekIView* reference);

protected:
    ~VekViewSetMoxExtIViewSet() override = default;

private:
    HRESULT ReadViewBox(VekDbiViewBox& viewBox);
    HRESULT GetIntAttribute(VekISpecAttrKey* key, int& value);
    HRESULT GetDoubleListAttribute(VekISpecAttrKey* key, int size, double* values);
    HRESULT SetIntAttribute(VekISpecAttrKey* key, int value);
    HRESULT SetDoubleListAttribute(VekISpecAttrKey* key, int size, const double* values);
};
