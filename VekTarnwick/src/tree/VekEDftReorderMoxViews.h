// The reordering of a layout sheet's views from the feature tree: the host reorders views and sections;
// this turns its order back into an order of views, each section replaced by its sub-views.
#pragma once
#include "VekClass.h"
#include "VekDftReorderViewsAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEDftReorderMoxViews : public VekDftReorderViewsAdapter {
    VEK_DECLARE_CLASS(VekEDftReorderMoxViews)
public:
    VekEDftReorderMoxViews() = default;

    // Appends to views: 0, or 0x8000FFFF when the host could not compute the order.
    HRESULT GetReorderedViews(const VekListValVekISpecObject_var& objects, const VekBaseUnknown_var& target,
                              unsigned char flag, VekListValVekISpecObject_var& views) override;

protected:
    ~VekEDftReorderMoxViews() override = default;
};
