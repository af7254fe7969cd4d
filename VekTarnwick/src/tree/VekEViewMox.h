// Makes every layout view answer the host's marker of layout views.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxView.h"

class VEK_TESTED_INTERNAL VekEViewMox : public VekImplements<VekExtension, VekIMoxView> {
    VEK_DECLARE_CLASS(VekEViewMox)
public:
    VekEViewMox() = default;

protected:
    ~VekEViewMox() override = default;
};
