// Interface of a drafting feature's data upgrade, run by the host when it upgrades a document's data.
//   Upgrade(level)   brings the feature's data up to the level
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDibUpgrade = VekIID::Parse("{9FD2964A-5F96-45EB-B672-2F0671B473CC}");

class VekIDibUpgrade : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibUpgrade)
public:
    virtual HRESULT Upgrade(int level) = 0;
};
VEK_DECLARE_HANDLE(VekIDibUpgrade);
