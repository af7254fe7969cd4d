#include "VekBaseUnknown.h"

#include <cstring>

#include "VekBaseObject.h"
#include "VekList.h"
#include "VekMetaClass.h"

const VekMetaClass* VekBaseUnknown::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return VekRetrieveInterfaceMeta(cache, IID_VekBaseUnknown, "VekBaseUnknown", "VekSystem");
}

bool VekBaseUnknown::IsEqual(VekBaseUnknown* other) { return VekIsEqual(this, other); }

bool VekBaseUnknown::IsA(const char* className) const {
    const VekMetaClass* meta = GetMetaObject();
    return meta != nullptr && className != nullptr && meta->Name() == className;
}

bool VekBaseUnknown::IsAKindOf(const char* className) const {
    const VekMetaClass* meta = GetMetaObject();
    return meta != nullptr && className != nullptr && meta->IsAKindOf(std::string_view(className));
}

bool VekIsEqual(VekBaseUnknown* a, VekBaseUnknown* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->GetImpl() == b->GetImpl();
}

HRESULT VekBaseUnknown::AddDelegatedInterface(VekBaseUnknown* delegate) {
    VekBaseObject* self = VekBaseObject::FromUnknown(this);
    return self ? self->AddDelegate(delegate) : E_INVALIDARG;
}

HRESULT VekBaseUnknown::ListDelegatedInterface(VekListValVekBaseUnknown_var& delegates) {
    VekBaseObject* self = VekBaseObject::FromUnknown(this);
    if (self == nullptr) return E_INVALIDARG;
    self->ListDelegates(delegates);
    return S_OK;
}
