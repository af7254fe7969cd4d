#include "VekBaseObject.h"

#include "VekExceptionScope.h"
#include "VekExtension.h"

const VekMetaClass* VekBaseObject::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekBaseObject", VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(),
                                  VekNullLateType, "VekSystem", sizeof(VekBaseObject));
}

const VekMetaClass* VekBaseObject::GetMetaObject() const { return MetaObject(); }

HRESULT VekBaseObject::QueryInterface(const VekIID& iid, void** out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = nullptr;
    if (iid == IID_VekBaseUnknown) {
        *out = static_cast<VekBaseUnknown*>(this);
        AddRef();
        return S_OK;
    }
    // Kept once: the hot path should not pay for the function-local static's guard on every query.
    static VekDictionary& dictionary = VekDictionary::Instance();
    if (resolvedGeneration_ != dictionary.Generation()) {
        resolved_.clear();
        resolvedGeneration_ = dictionary.Generation();
    }
    for (const auto& [id, itf] : resolved_) {
        if (id == iid) {
            AddRef();
            *out = itf;
            return S_OK;
        }
    }
    if (void* own = CastToInterface(iid)) {
        resolved_.emplace_back(iid, own);
        AddRef();
        *out = own;
        return S_OK;
    }
    // An answer is cached only when no precondition took part: one that refused now may accept later.
    bool refused = false;
    for (const VekDictEntry* e : dictionary.Candidates(GetLookupType(), iid)) {
        if (e->precondition != nullptr && !e->precondition(this)) {
            refused = true;
            continue;
        }
        void* itf = e->creator(this, *e, iid);
        if (itf == nullptr) return E_NOINTERFACE;
        if (!refused && e->precondition == nullptr && e->binding != VekBinding::TieUnlinked)
            resolved_.emplace_back(iid, itf);
        *out = itf;
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG VekBaseObject::Release() {
    if (refs_ > 1) return --refs_;
    // A reference taken and given back while the object is being destroyed must not destroy it again.
    if (destroying_) return 0;
    destroying_ = true;
    // Last reference: weak references empty first, then extensions go while the object is whole.
    if (weak_ != nullptr) weak_->target = nullptr;
    DestroyExtensions();
    delete this;
    return 0;
}

VekBaseObject::~VekBaseObject() {
    DestroyExtensions();
    if (weak_ != nullptr) weak_->ReleaseByTarget();
}

void VekBaseObject::DestroyExtensions() {
    resolved_.clear();
    while (!extensions_.empty()) {
        VekExtension* ext = extensions_.back().second;
        extensions_.pop_back();
        delete ext;
    }
}

VekWeakBlock* VekBaseObject::GetWeakBlock() {
    if (weak_ == nullptr) weak_ = VekWeakBlock::Create(this);
    return weak_;
}

VekBaseObject* VekBaseObject::FromUnknown(VekBaseUnknown* object) {
    VekBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    return impl ? static_cast<VekBaseObject*>(impl->CastToInterface(CLSID_VekBaseObject)) : nullptr;
}

void* VekBaseObject::CastToInterface(const VekIID& iid) {
    if (iid == CLSID_VekBaseObject) return this;
    return iid == IID_VekBaseUnknown ? static_cast<VekBaseUnknown*>(this) : nullptr;
}

HRESULT VekBaseObject::SetComponentState(int newState, VekBaseUnknown* context) {
    const int old = componentState_;
    if (old == newState) return S_OK;
    componentState_ = newState;
    HRESULT result = S_OK;
    // Every extension hears of the change, also when one throws; the first exception goes on after the last.
    VekFirstException failure;
    // A copy: an extension may be bound while others are told.
    const auto bound = extensions_;
    for (const auto& [meta, ext] : bound) {
        failure.Run([&] {
            const HRESULT r = ext->ChangeComponentState(old, newState, context);
            if (FAILED(r) && SUCCEEDED(result)) result = r;
        });
    }
    HRESULT own = S_OK;
    failure.Run([&] { own = ChangeComponentState(old, newState, context); });
    failure.Rethrow();
    return FAILED(own) && SUCCEEDED(result) ? own : result;
}

VekExtension* VekBaseObject::FindExtension(const VekMetaClass* classMeta) const {
    for (const auto& [meta, ext] : extensions_)
        if (meta == classMeta) return ext;
    return nullptr;
}

VekExtension* VekBaseObject::FindExtensionOfKind(const VekMetaClass* classMeta) const {
    if (classMeta == nullptr) return nullptr;
    if (VekExtension* exact = FindExtension(classMeta)) return exact;
    for (const auto& [meta, ext] : extensions_)
        if (meta != nullptr && meta->IsAKindOf(classMeta)) return ext;
    return nullptr;
}

void VekBaseObject::AttachExtension(const VekMetaClass* classMeta, VekExtension* extension) {
    extensions_.emplace_back(classMeta, extension);
}
