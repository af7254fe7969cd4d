#include "VekEMoxSubsetManagerBuild.h"

#include "VekAssert.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekLayoutClass.h"
#include "VekMoxSubsetManagerToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetManagerBuild, VekMetaClass::KindStatelessExtension, VekIBuild::MetaObject(),
                        VekTypeName::SubsetManagerMox)

HRESULT VekEMoxSubsetManagerBuild::Build() {
    VekIMoxSubsetManagerAccess_var access(GetOwner());
    VEK_ENSURE(access, "Cannot make QI to VekOMoxSubsetManagerAccess", E_FAIL);
    return VekMoxSubsetManagerToolbox::EvaluateAllSubsets(access.get(), 1);
}
