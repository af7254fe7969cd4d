// The modeler's removal hook on drawings: hands a leaving sheet to the feature's drawing adapter (the library's
// extension when it has one), before the sheet leaves the sheet list.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISpecRemovalHook.h"

class VekDrawingRemovalHook : public VekImplements<VekExtension, VekISpecRemovalHook> {
    VEK_DECLARE_CLASS(VekDrawingRemovalHook)
public:
    VekDrawingRemovalHook() = default;
    HRESULT OnRemoveChild(VekISpecObject* child, int context) override;

protected:
    ~VekDrawingRemovalHook() override = default;
};
