#include "VekEMoxPlaneOrientationFlag.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

// One class for the three types: built on "PlaneMox", declared an extension of the other two.
VEK_DEFINE_LAYOUT_CLASS(VekEMoxPlaneOrientationFlag, VekMetaClass::KindDataExtension, VekIOrientationFlag::MetaObject(),
                        VekTypeName::PlaneMox, VekTypeName::ProfileMox, VekTypeName::AxisMox)

int VekEMoxPlaneOrientationFlag::GetOrientation() { return orientation_; }

void VekEMoxPlaneOrientationFlag::SetOrientation(int orientation) { orientation_ = orientation; }

HRESULT VekEMoxPlaneOrientationFlag::GetFlagElement(VekBaseUnknown_var& element) {
    element = nullptr;
    return E_FAIL;
}
