// Base of every extension: an implementation bound to one object, counted and identified through that object.
#pragma once
#include "VekBaseObject.h"

class VekExtension : public VekBaseUnknown {
public:
    HRESULT QueryInterface(const VekIID& iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    VekBaseUnknown* GetImpl() override { return owner_; }
    bool IsNull() override { return owner_ == nullptr || owner_->IsNull(); }
    HRESULT ChangeComponentState(int, int, VekBaseUnknown*) override { return S_OK; }
    const VekMetaClass* GetMetaObject() const override;
    VekWeakBlock* GetWeakBlock() override { return owner_ ? owner_->GetWeakBlock() : nullptr; }
    void* CastToInterface(const VekIID& iid) override;

    static const VekMetaClass* MetaObject();

    // The object this extension is bound to (the feature); never null once bound.
    VekBaseObject* GetOwner() const { return owner_; }

protected:
    VekExtension() = default;
    VekExtension(const VekExtension&) = delete;
    VekExtension& operator=(const VekExtension&) = delete;
    ~VekExtension() override = default;
    // Called once, right after the extension is bound to its object.
    virtual void OnBound() {}

private:
    friend class VekBaseObject;
    friend VekExtension* VekFindOrBindExtension(VekBaseObject*, const VekMetaClass*, VekExtension* (*)());
    VekBaseObject* owner_ = nullptr;
};

// Finds or builds the extension of classMeta on object, without a reference; null when it cannot be built.
VekExtension* VekFindOrBindExtension(VekBaseObject* object, const VekMetaClass* classMeta,
                                     VekExtension* (*construct)());

// Finds or builds the extension of classMeta on object and answers its interface iid with a reference.
// A constructor that returns null (classes instantiated only by the library itself) gives null.
void* VekBindExtension(VekBaseObject* object, const VekMetaClass* classMeta, const VekIID& iid,
                       VekExtension* (*construct)());

// Creator of a direct or linked entry for extension class Ext.
template <class Ext>
void* VekCreateExtension(VekBaseObject* object, const VekDictEntry& entry, const VekIID& iid) {
    return VekBindExtension(object, entry.classMeta, iid, []() -> VekExtension* { return new Ext(); });
}

// Creator of an entry whose implementation is the object itself (free-standing classes).
void* VekCreateSelf(VekBaseObject* object, const VekDictEntry& entry, const VekIID& iid);

// Creator whose constructor returns nothing: the class is only made by the library itself.
void* VekCreateNothing(VekBaseObject* object, const VekDictEntry& entry, const VekIID& iid);
