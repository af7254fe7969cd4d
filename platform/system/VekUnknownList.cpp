#include "VekUnknownList.h"

#include "VekAssert.h"
#include "VekClass.h"

VEK_DEFINE_INTERFACE(VekIUnknownList, "VekSystem")

const VekMetaClass* VekUnknownList::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekUnknownList", VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(),
                                  "VekNull", "VekSystem", sizeof(VekUnknownList));
}

VekIUnknownList_var VekUnknownList::Create() {
    VekUnknownList* list = new VekUnknownList();
    VekIUnknownList_var handle(static_cast<VekIUnknownList*>(list));
    list->Release();
    return handle;
}

HRESULT VekUnknownList::Count(unsigned int* count) {
    VEK_ENSURE_POINTER(count, E_INVALIDARG);
    *count = static_cast<unsigned int>(items_.size());
    return S_OK;
}

HRESULT VekUnknownList::Item(unsigned int index, VekBaseUnknown** item) {
    VEK_ENSURE_POINTER(item, E_INVALIDARG);
    *item = nullptr;
    if (index >= items_.size()) return E_INVALIDARG;
    *item = VekBaseUnknown_var(items_[index]).Detach();
    return S_OK;
}

HRESULT VekUnknownList::Add(unsigned int position, VekBaseUnknown* item) {
    VEK_ENSURE_POINTER(item, E_INVALIDARG);
    if (position > items_.size()) return E_INVALIDARG;
    items_.insert(items_.begin() + position, VekBaseUnknown_var(item));
    return S_OK;
}

HRESULT VekUnknownList::Remove(unsigned int position) {
    if (position >= items_.size()) return E_INVALIDARG;
    items_.erase(items_.begin() + position);
    return S_OK;
}
