#include "VekBaseObject.h"

#include "VekExceptionScope.h"
#include "VekExtension.h"
#include "VekList.h"
#include "VekVar.h"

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
    // Delegates answer last and are never cached: one may die, or answer otherwise later. A delegate that asks
    // back (two objects delegating to each other) finds nothing instead of recursing.
    if (delegating_) return E_NOINTERFACE;
    delegating_ = true;
    const VekScopeExit reset([this] { delegating_ = false; });
    for (std::size_t i = 0; i < delegates_.size(); ++i) {
        const Delegate d = delegates_[i];
        if (d.block->target == nullptr) continue;
        VekBaseUnknown_var keep(d.impl);
        if (SUCCEEDED(d.impl->QueryInterface(iid, out)) && *out != nullptr) return S_OK;
        *out = nullptr;
    }
    return E_NOINTERFACE;
}

HRESULT VekBaseObject::AddDelegate(VekBaseUnknown* delegate) {
    VekBaseUnknown* impl = delegate ? delegate->GetImpl() : nullptr;
    if (impl == nullptr || impl == this) return E_INVALIDARG;
    for (const Delegate& d : delegates_)
        if (d.impl == impl && d.block->target != nullptr) return S_FALSE;
    VekWeakBlock* block = impl->GetWeakBlock();
    if (block == nullptr) return E_INVALIDARG;
    block->Hold();
    delegates_.push_back({block, impl});
    return S_OK;
}

void VekBaseObject::ListDelegates(VekListValVekBaseUnknown_var& out) const {
    for (const Delegate& d : delegates_)
        if (d.block->target != nullptr) out.Append(VekBaseUnknown_var(d.impl));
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
    for (const Delegate& d : delegates_) d.block->Drop();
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
