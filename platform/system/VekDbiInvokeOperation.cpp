#include "VekDbiInvokeOperation.h"

#include "VekMetaClass.h"

const VekMetaClass* VekDbiInvokeOperation::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekDbiInvokeOperation", VekMetaClass::KindFreeStanding, nullptr,
                                  VekNullLateType, "VekSystem", sizeof(VekDbiInvokeOperation));
}
