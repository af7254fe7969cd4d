/*
 * Binds the two knowledge instance interfaces to the adapter base classes: apart from the type
 * questions, the operations are plain forwards to VekTuvInstanceAdapter or VekTuvBasicAdapter. The
 * type identity comes from the derived class through GetTypeName and GetPackageName, asked again
 * on each call and not cached here. ListSupportedTypes comes back to this class, because the base
 * appends what the virtual SupportedTypes returns.
 */
#include "VekDrwInstanceAdapt.h"

VEK_DEFINE_CLASS(VekDrwInstanceAdapt, VekMetaClass::KindFreeStanding, VekTuvInstanceAdapter::MetaObject(), "VekNull",
                 "VekKnowledge")

HRESULT VekDrwInstanceAdapt::Type(VekUnicodeString& name, VekUnicodeString& package) {
    name = GetTypeName();
    package = GetPackageName();
    return S_OK;
}

bool VekDrwInstanceAdapt::IsSupporting(const VekUnicodeString& typeName) {
    // List positions count from 1, so 0 means the name was not found.
    return SupportedTypes().Locate(typeName) != 0;
}

VekListVal<VekUnicodeString> VekDrwInstanceAdapt::SupportedTypes() { return {GetTypeName(), TypeOfFeature()}; }

HRESULT VekDrwInstanceAdapt::ListSupportedTypes(VekListVal<VekUnicodeString>& types) {
    // The class-qualified call runs the base body; an unqualified one would dispatch back to this
    // override and recurse without end. The same holds for the forwards below.
    return VekTuvBasicAdapter::ListSupportedTypes(types);
}
HRESULT VekDrwInstanceAdapt::AddInstanceListener(VekBaseUnknown* listener) {
    return VekTuvInstanceAdapter::AddInstanceListener(listener);
}
HRESULT VekDrwInstanceAdapt::RemoveInstanceListener(VekBaseUnknown* listener) {
    return VekTuvInstanceAdapter::RemoveInstanceListener(listener);
}
HRESULT VekDrwInstanceAdapt::AdviseAttributeChanged(const VekUnicodeString& name) {
    return VekTuvInstanceAdapter::AdviseAttributeChanged(name);
}
HRESULT VekDrwInstanceAdapt::AdviseDynamicAttributeAdded(const VekUnicodeString& name) {
    return VekTuvInstanceAdapter::AdviseDynamicAttributeAdded(name);
}
HRESULT VekDrwInstanceAdapt::AdviseDynamicAttributeRemoved(const VekUnicodeString& name) {
    return VekTuvInstanceAdapter::AdviseDynamicAttributeRemoved(name);
}
HRESULT VekDrwInstanceAdapt::AdviseDynamicAttributeRenamed(const VekUnicodeString& oldName,
                                                           const VekUnicodeString& newName) {
    return VekTuvInstanceAdapter::AdviseDynamicAttributeRenamed(oldName, newName);
}
HRESULT VekDrwInstanceAdapt::AdviseRemoved() { return VekTuvInstanceAdapter::AdviseRemoved(); }
HRESULT VekDrwInstanceAdapt::AdviseModification() { return VekTuvInstanceAdapter::AdviseModification(); }
HRESULT VekDrwInstanceAdapt::AdviseTypeChanged() { return VekTuvInstanceAdapter::AdviseTypeChanged(); }
// One body overrides the SetValue of both VekIInstance and VekIInstanceAttributes, so a write has
// the same effect through either.
HRESULT VekDrwInstanceAdapt::SetValue(const VekUnicodeString& name, const VekTuvValue& value) {
    return VekTuvBasicAdapter::SetValue(name, value);
}
HRESULT VekDrwInstanceAdapt::GetValue(const VekUnicodeString& name, VekTuvValue& value) {
    return VekTuvBasicAdapter::GetValue(name, value);
}
HRESULT VekDrwInstanceAdapt::GetOwner(VekBaseUnknown_var& owner) { return VekTuvBasicAdapter::GetOwner(owner); }
HRESULT VekDrwInstanceAdapt::AdviseSpecificEvent(const VekUnicodeString& event) {
    return VekTuvInstanceAdapter::AdviseSpecificEvent(event);
}
