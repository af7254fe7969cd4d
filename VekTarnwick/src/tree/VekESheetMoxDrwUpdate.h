// A layout sheet as a node of the drawing-update graph: up to date when all its views are.
#pragma once
#include "VekECompDrwUpdateAdapter.h"

class VEK_TESTED_INTERNAL VekESheetMoxDrwUpdate : public VekECompDrwUpdateAdapter {
    VEK_DECLARE_CLASS(VekESheetMoxDrwUpdate)
public:
    VekESheetMoxDrwUpdate() = default;

    // The sheet's view list.
    void GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) override;

protected:
    ~VekESheetMoxDrwUpdate() override = default;
};
