// The sketch solve manager ("SketchSolveManager") as VekISMSolveUnits. Solving is not modelled on this platform:
// the first four operations answer E_NOTIMPL with "Not Implemented" logged. UpdateSolveUnits records each list it
// receives, in order, by weak reference (a recorded unit that dies reads as null), and answers S_OK.
//   Received(solveManager)   the lists its UpdateSolveUnits received, oldest first; empty for any other object
#pragma once
#include <vector>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekISMSolveUnits.h"
#include "VekWeakRef.h"

inline constexpr VekIID CLSID_VekSolveManagerExt = VekIID::Parse("{9EF397DF-16E5-4AB4-91DE-C2EC861D42B4}");

class VekSolveManagerExt : public VekImplements<VekExtension, VekISMSolveUnits> {
    VEK_DECLARE_CLASS(VekSolveManagerExt)
    VEK_DECLARE_FROM_UNKNOWN(VekSolveManagerExt)
public:
    HRESULT AddSolveUnit(VekBaseUnknown* unit) override;
    HRESULT RemoveSolveUnit(VekBaseUnknown* unit) override;
    HRESULT ListSolveUnits(VekListValVekBaseUnknown_var& units) override;
    HRESULT SolveUnits() override;
    HRESULT UpdateSolveUnits(const VekListValVekBaseUnknown_var& units) override;

    static std::vector<VekListValVekBaseUnknown_var> Received(VekBaseUnknown* solveManager);

protected:
    VekSolveManagerExt() = default;
    ~VekSolveManagerExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    std::vector<std::vector<VekBaseUnknown_WR>> received_;
};
