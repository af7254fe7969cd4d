// Base of components embedded by value in another implementation (an extension or a feature): references go to
// the outer object once it is set, identity and weak references are the component's own, so a weak reference to
// the component empties when its outer object destroys it.
#pragma once
#include "VekBaseObject.h"

class VekEmbeddedObject : public VekBaseUnknown {
public:
    HRESULT QueryInterface(const VekIID& iid, void** out) override;
    ULONG AddRef() override { return outer_ ? outer_->AddRef() : 1; }
    ULONG Release() override { return outer_ ? outer_->Release() : 1; }
    VekBaseUnknown* GetImpl() override { return this; }
    bool IsNull() override { return false; }
    HRESULT ChangeComponentState(int, int, VekBaseUnknown*) override { return S_OK; }
    const VekMetaClass* GetMetaObject() const override;
    VekWeakBlock* GetWeakBlock() override;
    void* CastToInterface(const VekIID& iid) override;

    static const VekMetaClass* MetaObject();

protected:
    VekEmbeddedObject() = default;
    VekEmbeddedObject(const VekEmbeddedObject&) = delete;
    VekEmbeddedObject& operator=(const VekEmbeddedObject&) = delete;
    ~VekEmbeddedObject() override;
    // The object whose life contains this component; null while unbound (references then count nothing).
    void SetOuter(VekBaseUnknown* outer) { outer_ = outer; }
    VekBaseUnknown* GetOuter() const { return outer_; }

private:
    VekBaseUnknown* outer_ = nullptr;
    VekWeakBlock* weak_ = nullptr;
};
