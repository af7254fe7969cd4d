// Unlinked tied forwarders: a new small object per query that forwards one interface to its implementation.
// It counts its own references and keeps the implementation alive while it lives.
#pragma once
#include <type_traits>

#include "VekExtension.h"

template <class I, class Impl>
class VekTie : public I {
public:
    using Interface = I;
    static const VekIID& InterfaceId() { return I::ClassId(); }

    explicit VekTie(Impl* impl) : impl_(impl) { impl_->AddRef(); }

    HRESULT QueryInterface(const VekIID& iid, void** out) override { return impl_->QueryInterface(iid, out); }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }
    VekBaseUnknown* GetImpl() override { return impl_->GetImpl(); }
    bool IsNull() override { return impl_->IsNull(); }
    HRESULT ChangeComponentState(int, int, VekBaseUnknown*) override { return S_OK; }
    const VekMetaClass* GetMetaObject() const override { return impl_->GetMetaObject(); }
    // Its own block: the forwarder may die long before its implementation, and a weak reference to it must see that.
    VekWeakBlock* GetWeakBlock() override {
        if (weak_ == nullptr) weak_ = VekWeakBlock::Create(static_cast<I*>(this));
        return weak_;
    }
    void* CastToInterface(const VekIID& iid) override { return iid == I::ClassId() ? static_cast<I*>(this) : nullptr; }

protected:
    ~VekTie() override {
        if (weak_ != nullptr) weak_->ReleaseByTarget();
        impl_->Release();
    }
    Impl* Target() const { return impl_; }

private:
    Impl* impl_;
    ULONG refs_ = 1;
    VekWeakBlock* weak_ = nullptr;
};

// Creator of an unlinked entry: Tie is a VekTie over an implementation that is either the object itself or its
// extension of the entry's class.
template <class Tie, class Impl>
void* VekCreateUnlinkedTie(VekBaseObject* object, const VekDictEntry& entry, const VekIID& iid) {
    if (object == nullptr || iid != Tie::InterfaceId()) return nullptr;
    Impl* impl = nullptr;
    if constexpr (std::is_base_of_v<VekExtension, Impl>) {
        VekExtension* ext = VekFindOrBindExtension(object, entry.classMeta, []() -> VekExtension* {
            if constexpr (std::is_default_constructible_v<Impl>)
                return new Impl();
            else
                return nullptr;
        });
        if (ext == nullptr) return nullptr;
        impl = static_cast<Impl*>(ext);
    } else {
        if (!object->GetMetaObject()->IsAKindOf(entry.classMeta)) return nullptr;
        impl = static_cast<Impl*>(object);
    }
    return static_cast<typename Tie::Interface*>(new Tie(impl));
}
