// Isolation of a layout view: an auxiliary view's profile view stops following the view it was tied to.
#pragma once
#include "VekExport.h"
#include "VekExtIISolateViewAdapter.h"

class VEK_TESTED_INTERNAL VekExtIISolateViewMox : public VekExtIISolateViewAdapter {
    VEK_DECLARE_CLASS(VekExtIISolateViewMox)
public:
    HRESULT DoIsolate() override;

protected:
    ~VekExtIISolateViewMox() override = default;
};
