#include "VekMf3DBehaviorExt.h"

#include "VekAssert.h"

VEK_DEFINE_CLASS(VekMf3DBehaviorExt, 2, VekExtension::MetaObject(), "ProfileMox", "VekMechanical")

int VekMf3DBehaviorExt::IsASolid() {
    (void)VekNotImplemented();
    return 0;
}

int VekMf3DBehaviorExt::IsADatum() {
    (void)VekNotImplemented();
    return 0;
}

HRESULT VekMf3DBehaviorExt::SetActive(VekBaseUnknown* object, bool active) {
    VekIMf3DBehavior_var behavior(object);
    // Only this class keeps the flag.
    VEK_ENSURE(behavior && behavior->GetMetaObject() == MetaObject(), "No layout object behaviour", E_INVALIDARG);
    static_cast<VekMf3DBehaviorExt*>(behavior.get())->active_ = active;
    return S_OK;
}
