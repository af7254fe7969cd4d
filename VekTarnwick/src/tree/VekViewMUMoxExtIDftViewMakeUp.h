// The make-up of a layout view ("ViewMakeUpMox"): the layout's make-up base, with nothing of its own.
#pragma once
#include "VekExport.h"
#include "VekViewMUMoxAdapter.h"

class VEK_TESTED_INTERNAL VekViewMUMoxExtIDftViewMakeUp : public VekViewMUMoxAdapter {
    VEK_DECLARE_CLASS(VekViewMUMoxExtIDftViewMakeUp)
public:
    VekViewMUMoxExtIDftViewMakeUp() = default;

protected:
    ~VekViewMUMoxExtIDftViewMakeUp() override = default;
};
