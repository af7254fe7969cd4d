// Concrete implementation object: its own reference count, the extensions bound to it, its component state.
// Features and free-standing records derive from it; queries it cannot answer itself go to the dictionary.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekDictionary.h"
#include "VekMetaClass.h"

class VekExtension;

// Shared by an object and the weak references to it. The object holds one count itself until its destructor
// ends, so a weak reference dropped anywhere during the object's destruction never frees the block under it.
struct VekWeakBlock {
    VekBaseUnknown* target = nullptr;  // null once the target is going
    unsigned holds = 1;                // the target's own hold, plus one per weak reference

    static VekWeakBlock* Create(VekBaseUnknown* target) { return new VekWeakBlock{target, 1}; }
    void Hold() { ++holds; }
    void Drop() {
        if (--holds == 0) delete this;
    }
    // The target's last word: weak references read empty from now on.
    void ReleaseByTarget() {
        target = nullptr;
        Drop();
    }
};

inline constexpr VekIID CLSID_VekBaseObject = VekIID::Parse("{8E4833B9-F10B-4E37-A91D-D2FFF22F1793}");

class VekBaseObject : public VekBaseUnknown {
public:
    // The implementation object behind any interface, null when it is not a VekBaseObject.
    static VekBaseObject* FromUnknown(VekBaseUnknown* object);

    HRESULT QueryInterface(const VekIID& iid, void** out) override;
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override;
    VekBaseUnknown* GetImpl() override { return this; }
    bool IsNull() override { return componentState_ != ComponentExisting; }
    HRESULT ChangeComponentState(int, int, VekBaseUnknown*) override { return S_OK; }
    const VekMetaClass* GetMetaObject() const override;
    VekWeakBlock* GetWeakBlock() override;
    void* CastToInterface(const VekIID& iid) override;

    static const VekMetaClass* MetaObject();

    // The type the dictionary is asked with: the late type of a feature, the class itself otherwise.
    virtual const VekMetaClass* GetLookupType() const { return GetMetaObject(); }

    // Moves the object and every live extension to a new component state (extensions first, in creation order).
    HRESULT SetComponentState(int newState, VekBaseUnknown* context = nullptr);
    int GetComponentState() const { return componentState_; }

    VekExtension* FindExtension(const VekMetaClass* classMeta) const;
    // The extension of classMeta or, failing that, the first bound one whose class derives from it.
    VekExtension* FindExtensionOfKind(const VekMetaClass* classMeta) const;
    // Binds an extension for the object's life; the object owns it from now on.
    void AttachExtension(const VekMetaClass* classMeta, VekExtension* extension);
    std::size_t ExtensionCount() const { return extensions_.size(); }

    // The delegates behind VekBaseUnknown::AddDelegatedInterface and ListDelegatedInterface.
    HRESULT AddDelegate(VekBaseUnknown* delegate);
    void ListDelegates(VekListVal<VekVar<VekBaseUnknown>>& out) const;
    ULONG RefCount() const { return refs_; }

protected:
    VekBaseObject() = default;
    VekBaseObject(const VekBaseObject&) = delete;
    VekBaseObject& operator=(const VekBaseObject&) = delete;
    ~VekBaseObject() override;
    // Extensions go while the object is still whole; derived destructors may call it early, it runs once.
    void DestroyExtensions();

private:
    ULONG refs_ = 1;  // the creator's reference
    bool destroying_ = false;
    bool delegating_ = false;
    int componentState_ = ComponentExisting;
    VekWeakBlock* weak_ = nullptr;
    std::vector<std::pair<const VekMetaClass*, VekExtension*>> extensions_;
    // Weak holds: a delegate that dies stops answering; its block stays until the object goes.
    struct Delegate {
        VekWeakBlock* block;
        VekBaseUnknown* impl;
    };
    std::vector<Delegate> delegates_;
    // Answers of queries that need no precondition, so a repeated query is one short scan.
    std::vector<std::pair<VekIID, void*>> resolved_;
    std::uint64_t resolvedGeneration_ = ~0ull;
};

// Creates a counted object with its first reference already held by the caller.
template <class T, class... Args>
T* VekNew(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}
