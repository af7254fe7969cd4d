// Interface of the host's sketch upgrade: the host first asks a sketch how it upgrades, then upgrades it.
//   UpgradeAlgorithmConfiguration(context)   writes into the context the algorithm the sketch's upgrade follows
//   Upgrade(context)                         upgrades the sketch; it reports nothing to its caller
#pragma once
#include "VekBaseUnknown.h"
#include "VekUpgradeContext.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIUpgrade = VekIID::Parse("{E3E6314C-28BC-47DC-B002-09F4B51017EB}");

class VekIUpgrade : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIUpgrade)
public:
    virtual HRESULT UpgradeAlgorithmConfiguration(VekUpgradeContext& context) = 0;
    virtual void Upgrade(VekUpgradeContext& context) = 0;
};
VEK_DECLARE_HANDLE(VekIUpgrade);
