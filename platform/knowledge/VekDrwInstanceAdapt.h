// The host's knowledge instance of drafting elements: VekIInstance and VekIInstanceAttributes over the knowledge
// adapters of a feature. The knowledge type is the one a derived class publishes (GetTypeName, GetPackageName, its
// last two virtual operations); it is the first supported type. The listener, advise, value, owner and supported-type
// operations are the adapters'. The drafting stand-in builds before the knowledge one, so this adapter lives here.
//   Type(name, package)      GetTypeName(), GetPackageName()
//   IsSupporting(typeName)   whether typeName is one of the supported types
//   GetValue(name, value)    the feature's attribute (VekTuvBasicAdapter)
#pragma once
#include "VekIInstance.h"
#include "VekIInstanceAttributes.h"
#include "VekTuvInstanceAdapter.h"

class VekDrwInstanceAdapt : public VekImplements<VekTuvInstanceAdapter, VekIInstance, VekIInstanceAttributes> {
    VEK_DECLARE_CLASS(VekDrwInstanceAdapt)
public:
    HRESULT Type(VekUnicodeString& name, VekUnicodeString& package) override;
    bool IsSupporting(const VekUnicodeString& typeName) override;
    HRESULT ListSupportedTypes(VekListVal<VekUnicodeString>& types) override;
    HRESULT AddInstanceListener(VekBaseUnknown* listener) override;
    HRESULT RemoveInstanceListener(VekBaseUnknown* listener) override;
    HRESULT AdviseAttributeChanged(const VekUnicodeString& name) override;
    HRESULT AdviseDynamicAttributeAdded(const VekUnicodeString& name) override;
    HRESULT AdviseDynamicAttributeRemoved(const VekUnicodeString& name) override;
    HRESULT AdviseDynamicAttributeRenamed(const VekUnicodeString& oldName, const VekUnicodeString& newName) override;
    HRESULT AdviseRemoved() override;
    HRESULT AdviseModification() override;
    HRESULT AdviseTypeChanged() override;
    HRESULT SetValue(const VekUnicodeString& name, const VekTuvValue& value) override;
    HRESULT GetValue(const VekUnicodeString& name, VekTuvValue& value) override;
    HRESULT GetOwner(VekBaseUnknown_var& owner) override;
    using VekExtension::GetOwner;
    HRESULT AdviseSpecificEvent(const VekUnicodeString& event) override;

    // The supported types: the published type, then the feature's late type.
    VekListVal<VekUnicodeString> SupportedTypes() override;

    virtual VekUnicodeString GetTypeName() = 0;
    virtual VekUnicodeString GetPackageName() = 0;

protected:
    VekDrwInstanceAdapt() = default;
    ~VekDrwInstanceAdapt() override = default;
};
