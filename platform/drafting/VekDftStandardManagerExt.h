// The standards of a layout container ("VekMoxCont"): its first "DftStandard" member is the default. It is found
// once and kept (weakly) while it stays a live member, so that asking for it does not list the container each time.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftStandardManager.h"
#include "VekWeakRef.h"

class VekDftStandardManagerExt : public VekImplements<VekExtension, VekIDftStandardManager> {
    VEK_DECLARE_CLASS(VekDftStandardManagerExt)
public:
    VekDftStandardManagerExt() = default;
    HRESULT GetDefaultStandardPtr(VekIDftStandard** standard) override;

protected:
    ~VekDftStandardManagerExt() override = default;

private:
    VekBaseUnknown_WR found_;
};
