/*
 * Links an object to the one its model events go on to, and walks those links to pass a
 * notification up. Dispatch starts at the owner and asks each object's own VekIModelEvents for the
 * next link, so it relies on GetConnection and not on parent_.
 */
#include "VekModelEventsExt.h"

#include <vector>

#include "VekAssert.h"
#include "VekDraftingRecorder.h"

VEK_DEFINE_CLASS(VekModelEventsExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "DrwSheet",
                 "VekDrafting")

HRESULT VekModelEventsExt::ConnectTo(VekBaseUnknown* parent) {
    // Only the direct loop is refused here; longer ones are caught in Dispatch.
    VEK_ENSURE(parent == nullptr || !VekIsEqual(parent, GetOwner()), "An object cannot pass its events to itself",
               E_INVALIDARG);
    parent_ = parent ? parent->GetImpl() : nullptr;
    VekDraftingRecorder::Instance().Add("ModelEvents", "ConnectTo", GetOwner(), parent);
    return S_OK;
}

HRESULT VekModelEventsExt::GetConnection(VekBaseUnknown** parent) {
    VEK_ENSURE_POINTER(parent, E_INVALIDARG);
    *parent = parent_.Get().Detach();
    return S_OK;
}

HRESULT VekModelEventsExt::Dispatch(const char* notification) {
    VEK_ENSURE_POINTER(notification, E_INVALIDARG);
    // Up the chain; a chain that comes back to an object already told stops there.
    std::vector<VekBaseUnknown*> told;
    VekBaseUnknown_var at(GetOwner());
    while (at) {
        // With A linked to B and B back to A, A and B are recorded once each and the second A ends
        // the walk.
        for (VekBaseUnknown* seen : told)
            if (seen == at.get()) return S_OK;
        told.push_back(at.get());
        VekDraftingRecorder::Instance().Add("ModelEvents", notification, at.get());
        VekIModelEvents_var events(at);
        VekBaseUnknown* next = nullptr;
        if (!events || FAILED(events->GetConnection(&next))) break;
        at = VekBaseUnknown_var::Adopt(next);
    }
    return S_OK;
}
