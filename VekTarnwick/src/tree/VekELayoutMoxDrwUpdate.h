// The layout root as a node of the drawing-update graph: up to date when all its sheets are.
#pragma once
#include "VekECompDrwUpdateAdapter.h"

class VEK_TESTED_INTERNAL VekELayoutMoxDrwUpdate : public VekECompDrwUpdateAdapter {
    VEK_DECLARE_CLASS(VekELayoutMoxDrwUpdate)
public:
    VekELayoutMoxDrwUpdate() = default;

    // The drawing's sheet list.
    void GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) override;

protected:
    ~VekELayoutMoxDrwUpdate() override = default;
};
