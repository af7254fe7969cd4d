// The make-up of a layout view ("ViewMakeUpMox"): the layout's make-up base, with nothing of its own.
#pragma once
#include "VekExport.h"
#include "VekFromUnknown.h"
#include "VekViewMUMoxAdapter.h"

inline constexpr VekIID CLSID_VekViewMUMoxExtIDftViewMakeUp = VekIID::Parse("{CDF5AC68-BB57-405A-86F9-049AC6233DAB}");

class VEK_TESTED_INTERNAL VekViewMUMoxExtIDftViewMakeUp : public VekViewMUMoxAdapter {
    VEK_DECLARE_CLASS(VekViewMUMoxExtIDftViewMakeUp)
    VEK_DECLARE_FROM_UNKNOWN(VekViewMUMoxExtIDftViewMakeUp)
public:
    VekViewMUMoxExtIDftViewMakeUp() = default;

protected:
    ~VekViewMUMoxExtIDftViewMakeUp() override = default;
};
