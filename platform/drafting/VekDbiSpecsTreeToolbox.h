// The host's feature tree: what it shows of a drawing is redrawn on request. The stand-in shows no tree; it
// records each request in the drafting recorder ("SpecsTree", "RedrawToLeaf", the object, the flag as value).
//   RedrawSpecsTreeFromObjectToLeaf(object, flag)   S_OK; E_INVALIDARG (logged) for a null object, nothing recorded
#pragma once
#include "VekBaseUnknown.h"
#include "VekStatus.h"

class VekDbiSpecsTreeToolbox {
public:
    static HRESULT RedrawSpecsTreeFromObjectToLeaf(VekBaseUnknown* object, int flag);
};
