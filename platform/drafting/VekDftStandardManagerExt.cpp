/*
 * Finds a container's default standard by listing its members, then answers from a weak reference
 * until that object stops being a member.
 */
#include "VekDftStandardManagerExt.h"

#include "VekContainer.h"
#include "VekIContainer.h"
#include "VekSharedNames.h"

VEK_DEFINE_CLASS(VekDftStandardManagerExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 VekTypeName::VekMoxCont, "VekDrafting")

HRESULT VekDftStandardManagerExt::GetDefaultStandardPtr(VekIDftStandard** standard) {
    if (standard == nullptr) return E_INVALIDARG;
    *standard = nullptr;
    VekContainer* container = VekContainer::FromUnknown(GetOwner());
    if (container == nullptr) return E_FAIL;
    VekBaseUnknown_var kept = found_.Get();
    // Membership is tested as well as life: a standard that is still alive but has left this
    // container must not be answered, so the members are listed again.
    if (!kept || kept->IsNull() || !container->ContainsMember(kept.get())) {
        VekListValVekBaseUnknown_var members;
        if (FAILED(container->ListMembers("VekIDftStandard", members)) || members.IsEmpty()) return E_FAIL;
        kept = members[1]->GetImpl();
        found_ = kept.get();
    }
    *standard = VekIDftStandard_var(kept).Detach();
    return *standard ? S_OK : E_FAIL;
}
