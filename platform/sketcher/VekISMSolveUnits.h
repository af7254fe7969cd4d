// Interface of a sketch's solve manager: the units of the sketch it solves.
//   AddSolveUnit / RemoveSolveUnit / ListSolveUnits / SolveUnits   not modelled on this platform: E_NOTIMPL, logged
//                                                                  "Not Implemented"
//   UpdateSolveUnits(units)   the units to bring up to date; the stand-in records each list it receives (see
//                             VekSolveManagerExt) and answers S_OK
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISMSolveUnits = VekIID::Parse("{3C32CEA6-8FD3-4A66-825F-6EFE5CC0F034}");

class VekISMSolveUnits : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISMSolveUnits)
public:
    virtual HRESULT AddSolveUnit(VekBaseUnknown* unit) = 0;
    virtual HRESULT RemoveSolveUnit(VekBaseUnknown* unit) = 0;
    virtual HRESULT ListSolveUnits(VekListValVekBaseUnknown_var& units) = 0;
    virtual HRESULT SolveUnits() = 0;
    virtual HRESULT UpdateSolveUnits(const VekListValVekBaseUnknown_var& units) = 0;
};
VEK_DECLARE_HANDLE(VekISMSolveUnits);
