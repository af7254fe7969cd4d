#include "VekEmbeddedObject.h"

const VekMetaClass* VekEmbeddedObject::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekEmbeddedObject", VekMetaClass::KindFreeStanding,
                                  VekBaseUnknown::MetaObject(), VekNullLateType, "VekSystem",
                                  sizeof(VekEmbeddedObject));
}

const VekMetaClass* VekEmbeddedObject::GetMetaObject() const { return MetaObject(); }

HRESULT VekEmbeddedObject::QueryInterface(const VekIID& iid, void** out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = CastToInterface(iid);
    if (*out == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

void* VekEmbeddedObject::CastToInterface(const VekIID& iid) {
    return iid == IID_VekBaseUnknown ? static_cast<VekBaseUnknown*>(this) : nullptr;
}

VekWeakBlock* VekEmbeddedObject::GetWeakBlock() {
    if (weak_ == nullptr) weak_ = VekWeakBlock::Create(this);
    return weak_;
}

VekEmbeddedObject::~VekEmbeddedObject() {
    if (weak_ != nullptr) weak_->ReleaseByTarget();
}
