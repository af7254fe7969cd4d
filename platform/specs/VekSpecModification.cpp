#include "VekSpecModification.h"

#include "VekAssert.h"

const VekMetaClass* VekSpecModification::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekSpecModification", VekMetaClass::KindFreeStanding,
                                  VekBaseObject::MetaObject(), VekNullLateType, "VekSpecs",
                                  sizeof(VekSpecModification));
}
const VekMetaClass* VekSpecModification::GetMetaObject() const { return MetaObject(); }

void VekSpecModification::WSRedo() { RedoModification(); }
void VekSpecModification::WSUndo() { UndoModification(); }

HRESULT VekSpecModification::GetSharedRecord(VekBaseUnknown** out) {
    VEK_ENSURE_POINTER(out, E_UNEXPECTED);
    *out = nullptr;
    return E_FAIL;
}

HRESULT VekSpecModification::GetRecordScope(int* out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = 1;
    return S_OK;
}

HRESULT VekSpecModification::Compact() { return E_FAIL; }
