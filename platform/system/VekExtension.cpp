#include "VekExtension.h"

#include "VekAssert.h"

const VekMetaClass* VekExtension::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekExtension", VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(),
                                  VekNullLateType, "VekSystem", sizeof(VekExtension));
}

const VekMetaClass* VekExtension::GetMetaObject() const { return MetaObject(); }

HRESULT VekExtension::QueryInterface(const VekIID& iid, void** out) {
    if (owner_ == nullptr) {
        if (out) *out = nullptr;
        return E_UNEXPECTED;
    }
    return owner_->QueryInterface(iid, out);
}

ULONG VekExtension::AddRef() { return owner_ ? owner_->AddRef() : 1; }
ULONG VekExtension::Release() { return owner_ ? owner_->Release() : 1; }

void* VekExtension::CastToInterface(const VekIID&) { return nullptr; }

VekExtension* VekFindOrBindExtension(VekBaseObject* object, const VekMetaClass* classMeta,
                                     VekExtension* (*construct)()) {
    if (object == nullptr || classMeta == nullptr || construct == nullptr) return nullptr;
    if (VekExtension* ext = object->FindExtension(classMeta)) return ext;
    VekExtension* ext = construct();
    if (ext == nullptr) return nullptr;
    ext->owner_ = object;
    object->AttachExtension(classMeta, ext);
    ext->OnBound();
    return ext;
}

void* VekBindExtension(VekBaseObject* object, const VekMetaClass* classMeta, const VekIID& iid,
                       VekExtension* (*construct)()) {
    VekExtension* ext = VekFindOrBindExtension(object, classMeta, construct);
    if (ext == nullptr) return nullptr;
    void* itf = ext->CastToInterface(iid);
    VEK_ENSURE(itf != nullptr, "extension lacks its registered interface", nullptr);
    object->AddRef();
    return itf;
}

void* VekCreateSelf(VekBaseObject* object, const VekDictEntry& entry, const VekIID& iid) {
    if (object == nullptr || !object->GetMetaObject()->IsAKindOf(entry.classMeta)) return nullptr;
    void* itf = object->CastToInterface(iid);
    if (itf != nullptr) object->AddRef();
    return itf;
}

void* VekCreateNothing(VekBaseObject*, const VekDictEntry&, const VekIID&) { return nullptr; }
