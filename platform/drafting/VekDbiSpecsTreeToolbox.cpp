/*
 * Turns a tree redraw request into a recorder entry; the flag is stored as given and has no other
 * effect.
 */
#include "VekDbiSpecsTreeToolbox.h"

#include "VekAssert.h"
#include "VekDraftingRecorder.h"

HRESULT VekDbiSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(VekBaseUnknown* object, int flag) {
    VEK_ENSURE_POINTER(object, E_INVALIDARG);
    VekDraftingRecorder::Instance().Add("SpecsTree", "RedrawToLeaf", object, nullptr, flag);
    return S_OK;
}
