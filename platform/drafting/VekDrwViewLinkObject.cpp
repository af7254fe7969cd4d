/*
 * Asks the make-up for its linked view at each call and caches nothing.
 */
#include "VekDrwViewLinkObject.h"

#include "VekIDftViewMakeUp.h"

HRESULT VekDrwViewLinkObject::GetReference(VekBaseUnknown_var& view) {
    view = nullptr;
    VekIDftViewMakeUp_var makeUp(makeUp_);
    if (!makeUp) return E_UNEXPECTED;
    return makeUp->GetViewLink(view);
}
