#include "VekMf3DBehaviorExt.h"

#include "VekAssert.h"
#include "VekSharedNames.h"

VEK_DEFINE_CLASS(VekMf3DBehaviorExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(),
                 VekTypeName::ProfileMox, "VekMechanical")
VEK_DEFINE_FROM_UNKNOWN(VekMf3DBehaviorExt, VekImplements, VekIMf3DBehavior)

int VekMf3DBehaviorExt::IsASolid() {
    (void)VekNotImplemented();
    return 0;
}

int VekMf3DBehaviorExt::IsADatum() {
    (void)VekNotImplemented();
    return 0;
}

HRESULT VekMf3DBehaviorExt::SetActive(VekBaseUnknown* object, bool active) {
    // Only this class keeps the flag.
    VekMf3DBehaviorExt* behavior = FromUnknown(object);
    VEK_ENSURE(behavior, "No layout object behaviour", E_INVALIDARG);
    behavior->active_ = active;
    return S_OK;
}
