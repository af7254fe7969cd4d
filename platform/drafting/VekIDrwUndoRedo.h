// Interface of a drawing object that keeps caches of the document: the host calls OnUndoRedo after each undo, redo
// and abort of the document, once every value is restored (VekDrwUndoRedoDispatch says which objects it calls).
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwUndoRedo = VekIID::Parse("{E47A0C19-6B82-4D3F-A951-2C8D7E4B6F03}");

class VekIDrwUndoRedo : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwUndoRedo)
public:
    virtual void OnUndoRedo() = 0;
};
VEK_DECLARE_HANDLE(VekIDrwUndoRedo);
