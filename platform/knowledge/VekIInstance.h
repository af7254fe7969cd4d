// Host interface through which the knowledge libraries see an object as an instance of a knowledge type.
//   Type(name, package)              the knowledge type's name and its package
//   IsSupporting(typeName)           whether the instance is of that type or supports it
//   ListSupportedTypes(out)          the type names it supports, its own first
//   AddInstanceListener(l)           S_OK, S_FALSE when already listening; RemoveInstanceListener: S_FALSE when not
//   Advise...(...)                   tell the listeners, in order, of a change of the instance
//   SetValue(name, value)            writes the value of the attribute name (recorded in the current transaction)
//   GetValue(name, value)            reads it; E_INVALIDARG for an attribute the object does not have
//   GetOwner(owner)                  the instance that owns this one; S_FALSE and null when none
//   AdviseSpecificEvent(event)       tells the listeners of an event named by the caller
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekString.h"
#include "VekTuvValue.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIInstance = VekIID::Parse("{71C4D2E8-5A93-4B0F-8E26-3D9A1F7C5B41}");

class VekIInstance : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIInstance)
public:
    virtual HRESULT Type(VekUnicodeString& name, VekUnicodeString& package) = 0;
    virtual bool IsSupporting(const VekUnicodeString& typeName) = 0;
    virtual HRESULT ListSupportedTypes(VekListVal<VekUnicodeString>& types) = 0;
    virtual HRESULT AddInstanceListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT RemoveInstanceListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT AdviseAttributeChanged(const VekUnicodeString& name) = 0;
    virtual HRESULT AdviseDynamicAttributeAdded(const VekUnicodeString& name) = 0;
    virtual HRESULT AdviseDynamicAttributeRemoved(const VekUnicodeString& name) = 0;
    virtual HRESULT AdviseDynamicAttributeRenamed(const VekUnicodeString& oldName, const VekUnicodeString& newName) = 0;
    virtual HRESULT AdviseRemoved() = 0;
    virtual HRESULT AdviseModification() = 0;
    virtual HRESULT AdviseTypeChanged() = 0;
    virtual HRESULT SetValue(const VekUnicodeString& name, const VekTuvValue& value) = 0;
    virtual HRESULT GetValue(const VekUnicodeString& name, VekTuvValue& value) = 0;
    virtual HRESULT GetOwner(VekBaseUnknown_var& owner) = 0;
    virtual HRESULT AdviseSpecificEvent(const VekUnicodeString& event) = 0;
};
VEK_DECLARE_HANDLE(VekIInstance);
