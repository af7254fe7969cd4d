// The drawing subscription of a view's subset manager (VekIDrwSubscriber on "SubsetManagerMox"): subscribing
// registers this extension as a views listener of the sheet that holds the manager's view, once; unsubscribing
// takes it off. The subscription lives here, not in the document. As that listener it also answers the sheet's
// views observer, doing nothing: a sheet tells its listeners of each section it removes, and a listener that did
// not answer would fail every such notice.
#pragma once
#include "VekClass.h"
#include "VekDrwSubscriberAdapter.h"
#include "VekExport.h"
#include "VekISheetViewsObservable.h"
#include "VekISheetViewsObserver.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetManagerDrwSubscriber : public VekDrwSubscriberAdapter<VekISheetViewsObserver> {
    VEK_DECLARE_CLASS(VekEMoxSubsetManagerDrwSubscriber)
public:
    VekEMoxSubsetManagerDrwSubscriber() = default;

    // 0 when already subscribed; else the registration's answer, or E_FAIL when the manager's view, its sheet or the
    // sheet's views observable is missing.
    HRESULT Subscribe() override;
    // 0 when not subscribed (nothing is called); else the removal's answer, or E_FAIL as Subscribe.
    HRESULT Unsubscribe() override;

    // VekISheetViewsObserver: nothing to do, 0.
    HRESULT OnViewAdded(VekBaseUnknown* sheet, VekBaseUnknown* view) override;
    HRESULT OnViewRemoved(VekBaseUnknown* sheet, VekBaseUnknown* view) override;
    HRESULT OnViewsReordered(VekBaseUnknown* sheet) override;
    HRESULT OnSheetViewsEvent(VekBaseUnknown* sender, VekBaseUnknown* object, int kind) override;

protected:
    ~VekEMoxSubsetManagerDrwSubscriber() override = default;

private:
    // The views observable of the sheet of the manager's view; null when a link is missing.
    VekISheetViewsObservable_var SheetViews();
};
