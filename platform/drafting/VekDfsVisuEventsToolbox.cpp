/*
 * Turns each visualization event into an entry of the shared VekDraftingRecorder under
 * "VisuEvents", and the recorder holds the only trace of it.
 */
#include "VekDfsVisuEventsToolbox.h"

#include "VekAssert.h"
#include "VekDraftingRecorder.h"

namespace {

// The object is tested before the recorder is reached, so a refused call leaves no entry; other
// may be null and is passed on as it is.
HRESULT Record(const char* event, VekBaseUnknown* object, VekBaseUnknown* other, const int* value) {
    VEK_ENSURE_POINTER(object, E_INVALIDARG);
    // A pointer lets null mean "no value", so a kind of 0 is still recorded as a value.
    if (value)
        VekDraftingRecorder::Instance().Add("VisuEvents", event, object, other, *value);
    else
        VekDraftingRecorder::Instance().Add("VisuEvents", event, object, other);
    return S_OK;
}

}  // namespace

HRESULT VekDfsVisuEventsToolbox::DispatchCreate(VekBaseUnknown* object, VekBaseUnknown* father) {
    return Record("Create", object, father, nullptr);
}
HRESULT VekDfsVisuEventsToolbox::DispatchDelete(VekBaseUnknown* object) {
    return Record("Delete", object, nullptr, nullptr);
}
// The interface identifier is not recorded: modifications through two interfaces leave the same
// entry.
HRESULT VekDfsVisuEventsToolbox::DispatchModify(VekBaseUnknown* object, const VekIID&) {
    return Record("Modify", object, nullptr, nullptr);
}
HRESULT VekDfsVisuEventsToolbox::DispatchModifyViewFrameStatus(VekBaseUnknown* object) {
    return Record("ModifyViewFrameStatus", object, nullptr, nullptr);
}
HRESULT VekDfsVisuEventsToolbox::DispatchModifyPositionMatrix(VekBaseUnknown* object, VekBaseUnknown* makeUp,
                                                              int kind) {
    return Record("ModifyPositionMatrix", object, makeUp, &kind);
}
