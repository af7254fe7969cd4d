// The modeler's removal hook on sheets: hands a leaving child to the feature's sheet adapter (the library's
// extension when it has one), before the child leaves the sheet's lists.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISpecRemovalHook.h"

class VekSheetRemovalHook : public VekImplements<VekExtension, VekISpecRemovalHook> {
    VEK_DECLARE_CLASS(VekSheetRemovalHook)
public:
    VekSheetRemovalHook() = default;
    HRESULT OnRemoveChild(VekISpecObject* child, int context) override;

protected:
    ~VekSheetRemovalHook() override = default;
};
