// The standards of a layout container ("VekMoxCont"): its first "DftStandard" member is the default.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftStandardManager.h"

class VekDftStandardManagerExt : public VekImplements<VekExtension, VekIDftStandardManager> {
    VEK_DECLARE_CLASS(VekDftStandardManagerExt)
public:
    VekDftStandardManagerExt() = default;
    HRESULT GetDefaultStandardPtr(VekIDftStandard** standard) override;
protected:
    ~VekDftStandardManagerExt() override = default;
};
