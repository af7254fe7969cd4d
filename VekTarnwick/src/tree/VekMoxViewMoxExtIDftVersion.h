// The data version of a layout view: the host's version adapter, in the attribute the host keeps it in.
#pragma once
#include "VekClass.h"
#include "VekDbiVersionAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekMoxViewMoxExtIDftVersion : public VekDbiVersionAdapter {
    VEK_DECLARE_CLASS(VekMoxViewMoxExtIDftVersion)
public:
    VekMoxViewMoxExtIDftVersion() = default;

protected:
    ~VekMoxViewMoxExtIDftVersion() override = default;
};
