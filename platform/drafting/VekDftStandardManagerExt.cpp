#include "VekDftStandardManagerExt.h"

#include "VekIContainer.h"
#include "VekSharedNames.h"

VEK_DEFINE_CLASS(VekDftStandardManagerExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::VekMoxCont, "VekDrafting")

HRESULT VekDftStandardManagerExt::GetDefaultStandardPtr(VekIDftStandard** standard) {
    if (standard == nullptr) return E_INVALIDARG;
    *standard = nullptr;
    VekIContainer_var container(GetOwner());
    VekListValVekBaseUnknown_var members;
    if (!container || FAILED(container->ListMembers("VekIDftStandard", members)) || members.IsEmpty()) return E_FAIL;
    *standard = VekIDftStandard_var(members[1]).Detach();
    return *standard ? S_OK : E_FAIL;
}
