// The host's visualization events of drafting objects; the stand-in records each in VekDraftingRecorder.
// Every operation answers E_INVALIDARG (logged) for a null object, else S_OK.
#pragma once
#include "VekBaseUnknown.h"
#include "VekStatus.h"

class VekDfsVisuEventsToolbox {
public:
    static HRESULT DispatchCreate(VekBaseUnknown* object, VekBaseUnknown* father);
    static HRESULT DispatchDelete(VekBaseUnknown* object);
    static HRESULT DispatchModify(VekBaseUnknown* object, const VekIID& iid);
    static HRESULT DispatchModifyViewFrameStatus(VekBaseUnknown* object);
    static HRESULT DispatchModifyPositionMatrix(VekBaseUnknown* object, VekBaseUnknown* makeUp, int kind);
};
