// Filterability of the layout root and, by extension, of its sheets: filterable for a layout of their own container.
#pragma once
#include "VekExport.h"
#include "VekMoxExtVisuFilterable.h"

class VEK_TESTED_INTERNAL VekELayoutMoxVisuFilterable : public VekMoxExtVisuFilterable {
    VEK_DECLARE_CLASS(VekELayoutMoxVisuFilterable)
public:
    VekELayoutMoxVisuFilterable() = default;

protected:
    ~VekELayoutMoxVisuFilterable() override = default;
    unsigned int EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown* reference3D) override;
};
