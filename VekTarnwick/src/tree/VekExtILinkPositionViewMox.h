// Positioning link of a layout view: which object a view links with (a section's first sub-view), which link modes
// its type allows, and the callout line of an auxiliary view that carries a cutting profile.
#pragma once
#include "VekExport.h"
#include "VekExtILinkPositionAdapter.h"

class VEK_TESTED_INTERNAL VekExtILinkPositionViewMox : public VekExtILinkPositionAdapter {
    VEK_DECLARE_CLASS(VekExtILinkPositionViewMox)
public:
    VekIMoxView_var GetLinkableView(VekBaseUnknown_var object) override;
    int HasSectionProfile() override;
    HRESULT GetCalloutGeometry(VekMathPoint2D& first, VekMathPoint2D& second, VekMathPlane& plane) override;
    // In radians, from (0, 1).
    double GetDirectionAngle(const VekMathVector2D& direction) override;
    bool IsPositionLinkModeAllowed(int mode) override;
    VekMoxSectionProfile* GetSectionProfile() override;

protected:
    ~VekExtILinkPositionViewMox() override = default;
};
