// The reference-counted component base from which every interface and implementation derives.
#pragma once
#include "VekIID.h"
#include "VekStatus.h"

class VekMetaClass;
struct VekWeakBlock;
template <class I>
class VekVar;
template <class T>
class VekListVal;

inline constexpr VekIID IID_VekBaseUnknown = VekIID::Parse("{00000000-0000-0000-C000-000000000046}");
inline constexpr VekIID CLSID_VekBaseUnknown = VekIID::Parse("{00000000-0000-0000-C000-000000000046}");

// Declares the static identity of an interface; IID_<Name> must be visible where it is used.
#define VEK_DECLARE_INTERFACE(Name)          \
public:                                      \
    static const VekIID& ClassId();          \
    static const char* ClassName();          \
    static const VekMetaClass* MetaObject(); \
                                             \
private:

class VekBaseUnknown {
public:
    // Component states given to ChangeComponentState: 0 existing, 1 deleted (kept for undo).
    enum ComponentState : int { ComponentExisting = 0, ComponentDeleted = 1 };

    static const VekIID& ClassId() { return IID_VekBaseUnknown; }
    static const char* ClassName() { return "VekBaseUnknown"; }
    static const VekMetaClass* MetaObject();

    // Answers an interface pointer that carries a reference, or E_NOINTERFACE with *out null.
    virtual HRESULT QueryInterface(const VekIID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

    // The implementation object behind this interface: what equality of components compares.
    virtual VekBaseUnknown* GetImpl() = 0;
    // True for an empty object: one deleted or destroyed while still referenced.
    virtual bool IsNull() = 0;
    virtual HRESULT ChangeComponentState(int fromState, int toState, VekBaseUnknown* context) = 0;
    virtual const VekMetaClass* GetMetaObject() const = 0;
    virtual VekWeakBlock* GetWeakBlock() = 0;
    // Interface pointer inside this implementation for iid, without a reference; null when not implemented here.
    virtual void* CastToInterface(const VekIID& iid) = 0;

    bool IsEqual(VekBaseUnknown* other);
    bool IsA(const char* className) const;
    bool IsAKindOf(const char* className) const;
    // Delegation: what the implementation object answers neither itself nor through the dictionary, its delegates
    // answer, in the order they were added. Delegates are held weakly; adding one twice changes nothing (S_FALSE).
    // E_INVALIDARG for a null delegate, the object itself, or an object that is no implementation object.
    HRESULT AddDelegatedInterface(VekBaseUnknown* delegate);
    // Appends the live delegates, as implementation objects; E_INVALIDARG when this is no implementation object.
    HRESULT ListDelegatedInterface(VekListVal<VekVar<VekBaseUnknown>>& delegates);

protected:
    VekBaseUnknown() = default;
    VekBaseUnknown(const VekBaseUnknown&) = default;
    VekBaseUnknown& operator=(const VekBaseUnknown&) = default;
    virtual ~VekBaseUnknown() = default;
};

// Implementation objects list the interfaces they answer themselves; every virtual of the base goes to Base
// so that all interface sub-objects share one implementation.
template <class Base, class... Is>
class VekImplements : public Base, public Is... {
public:
    using Base::Base;

    HRESULT QueryInterface(const VekIID& iid, void** out) override { return Base::QueryInterface(iid, out); }
    ULONG AddRef() override { return Base::AddRef(); }
    ULONG Release() override { return Base::Release(); }
    VekBaseUnknown* GetImpl() override { return Base::GetImpl(); }
    bool IsNull() override { return Base::IsNull(); }
    HRESULT ChangeComponentState(int fromState, int toState, VekBaseUnknown* context) override {
        return Base::ChangeComponentState(fromState, toState, context);
    }
    const VekMetaClass* GetMetaObject() const override { return Base::GetMetaObject(); }
    VekWeakBlock* GetWeakBlock() override { return Base::GetWeakBlock(); }
    void* CastToInterface(const VekIID& iid) override {
        void* found = nullptr;
        (void)((iid == Is::ClassId() ? (found = static_cast<Is*>(this), true) : false) || ...);
        return found ? found : Base::CastToInterface(iid);
    }

    using Base::ClassId;
    using Base::ClassName;
    using Base::MetaObject;
    // Spelled out: a using-declaration would leave the conversion to VekBaseUnknown ambiguous.
    bool IsA(const char* className) const { return static_cast<const Base*>(this)->IsA(className); }
    bool IsAKindOf(const char* className) const { return static_cast<const Base*>(this)->IsAKindOf(className); }
    bool IsEqual(VekBaseUnknown* other) { return static_cast<Base*>(this)->IsEqual(other); }
    HRESULT AddDelegatedInterface(VekBaseUnknown* delegate) {
        return static_cast<Base*>(this)->AddDelegatedInterface(delegate);
    }
    HRESULT ListDelegatedInterface(VekListVal<VekVar<VekBaseUnknown>>& delegates) {
        return static_cast<Base*>(this)->ListDelegatedInterface(delegates);
    }

protected:
    ~VekImplements() override = default;
};

// Equality of the implementation objects behind two interface pointers; two nulls are equal.
bool VekIsEqual(VekBaseUnknown* a, VekBaseUnknown* b);
