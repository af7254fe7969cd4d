#include "VekDbiProtectedServices.h"

#include "VekAssert.h"
#include "VekDraftingRecorder.h"

HRESULT VekDbiProtectedServices::DoVisuConnections(VekBaseUnknown* feature) {
    VEK_ENSURE_POINTER(feature, E_INVALIDARG);
    VekDraftingRecorder::Instance().Add("Protected", "VisuConnections", feature);
    return S_OK;
}
