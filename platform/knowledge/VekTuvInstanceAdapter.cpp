#include "VekTuvInstanceAdapter.h"

#include "VekAssert.h"
#include "VekExceptionScope.h"

VEK_DEFINE_CLASS(VekTuvInstanceAdapter, VekMetaClass::KindFreeStanding, VekTuvBasicAdapter::MetaObject(), "VekNull",
                 "VekKnowledge")

HRESULT VekTuvInstanceAdapter::AddInstanceListener(VekBaseUnknown* listener) {
    VekIInstanceListener_var told(listener);
    VEK_ENSURE(told, "Not an instance listener", E_INVALIDARG);
    VekBaseUnknown* impl = listener->GetImpl();
    for (const VekBaseUnknown_WR& known : listeners_)
        if (known.Peek() == impl) return S_FALSE;
    std::erase_if(listeners_, [](const VekBaseUnknown_WR& gone) { return !gone.IsAlive(); });
    listeners_.emplace_back(impl);
    return S_OK;
}

HRESULT VekTuvInstanceAdapter::RemoveInstanceListener(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(listener, E_INVALIDARG);
    VekBaseUnknown* impl = listener->GetImpl();
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->Peek() == impl) {
            listeners_.erase(it);
            return S_OK;
        }
    return S_FALSE;
}

HRESULT VekTuvInstanceAdapter::Tell(VekInstanceEvent event, const VekUnicodeString& detail) {
    // A listener may come or go while it is told: the others are told from a copy.
    const std::vector<VekBaseUnknown_WR> snapshot = listeners_;
    VekFirstException first;
    for (const VekBaseUnknown_WR& ref : snapshot) {
        VekIInstanceListener_var listener(ref.Peek());
        if (!listener) continue;
        first.Run([&] { listener->OnInstanceEvent(GetOwner(), event, detail); });
    }
    first.Rethrow();
    return S_OK;
}

HRESULT VekTuvInstanceAdapter::AdviseAttributeChanged(const VekUnicodeString& name) {
    return Tell(VekInstanceEvent::AttributeChanged, name);
}
HRESULT VekTuvInstanceAdapter::AdviseDynamicAttributeAdded(const VekUnicodeString& name) {
    return Tell(VekInstanceEvent::DynamicAttributeAdded, name);
}
HRESULT VekTuvInstanceAdapter::AdviseDynamicAttributeRemoved(const VekUnicodeString& name) {
    return Tell(VekInstanceEvent::DynamicAttributeRemoved, name);
}
HRESULT VekTuvInstanceAdapter::AdviseDynamicAttributeRenamed(const VekUnicodeString& oldName,
                                                             const VekUnicodeString& newName) {
    return Tell(VekInstanceEvent::DynamicAttributeRenamed, oldName + ">" + newName.str());
}
HRESULT VekTuvInstanceAdapter::AdviseRemoved() { return Tell(VekInstanceEvent::Removed, ""); }
HRESULT VekTuvInstanceAdapter::AdviseModification() { return Tell(VekInstanceEvent::Modification, ""); }
HRESULT VekTuvInstanceAdapter::AdviseTypeChanged() { return Tell(VekInstanceEvent::TypeChanged, ""); }
HRESULT VekTuvInstanceAdapter::AdviseSpecificEvent(const VekUnicodeString& event) {
    return Tell(VekInstanceEvent::SpecificEvent, event);
}
