// Interface of a feature's own computation, run by the modeler's update: a feature that answers it is built by it
// (the default VekISpecObject::Build asks for it). Build() answers the computation's status; a failure leaves the
// feature out of date.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIBuild = VekIID::Parse("{6B84DEFC-E3CE-4E9C-AEDF-5D302D1F368B}");

class VekIBuild : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBuild)
public:
    virtual HRESULT Build() = 0;
};
VEK_DECLARE_HANDLE(VekIBuild);
