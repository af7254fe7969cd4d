// Model events of a feature: a weak link to the object its events go on to, and dispatch along that chain, each
// step recorded in VekDraftingRecorder (source "ModelEvents"). The link lives with the extension, not in the
// document.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIModelEvents.h"
#include "VekWeakRef.h"
class VekModelEventsExt : public VekImplements<VekExtension, VekIModelEvents> {
    VEK_DECLARE_CLASS(VekModelEventsExt)
public:
    VekModelEventsExt() = default;
    HRESULT ConnectTo(VekBaseUnknown* parent) override;
    HRESULT GetConnection(VekBaseUnknown** parent) override;
    HRESULT Dispatch(const char* notification) override;

private:
    VekBaseUnknown_WR parent_;

protected:
    ~VekModelEventsExt() override = default;
};
