/*
 * Records display reconnection requests and looks up interfaces, seeing through a display path to
 * its last element.
 */
#include "VekDbiProtectedServices.h"

#include "VekAssert.h"
#include "VekDraftingRecorder.h"
#include "VekPathElement.h"

HRESULT VekDbiProtectedServices::DoVisuConnections(VekBaseUnknown* feature) {
    VEK_ENSURE_POINTER(feature, E_INVALIDARG);
    VekDraftingRecorder::Instance().Add("Protected", "VisuConnections", feature);
    return S_OK;
}

HRESULT VekDbiProtectedServices::SearchInterface(VekBaseUnknown* object, const VekIID& iid, void** out) {
    // The order matters: out is checked, then cleared, then object is checked, so a null object
    // still leaves the caller with a null result.
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VEK_ENSURE_POINTER(object, E_INVALIDARG);
    VekBaseUnknown_var holder(object);
    if (VekPathElement* path = VekPathElement::FromUnknown(object)) holder = path->GetLast();
    // A path without a last element ends here.
    if (!holder) return E_NOINTERFACE;
    return holder->QueryInterface(iid, out);
}
