#include "VekMoxFilterableStatusOperation.h"

#include "VekAssert.h"
#include "VekIMoxVisuFilterableListener.h"
#include "VekLayoutClass.h"

const VekMetaClass* VekMoxFilterableStatusOperation::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return VekRetrieveLayoutClassMeta(cache, "VekMoxFilterableStatusOperation", VekMetaClass::KindFreeStanding,
                                      VekDbiInvokeOperation::MetaObject(), VekTarnwickFramework,
                                      sizeof(VekMoxFilterableStatusOperation), {});
}

HRESULT VekMoxFilterableStatusOperation::Run(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(object_ && listener, E_UNEXPECTED);
    VekIMoxVisuFilterableListener_var heard(listener);
    VEK_ENSURE_HANDLE(heard, E_UNEXPECTED);
    heard->OnFilterableStatusChanged(object_, oldStatus_, newStatus_);
    return S_OK;
}
