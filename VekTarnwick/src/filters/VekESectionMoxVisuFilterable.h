// Filterability of sections: filterable for a layout of their own container, when the feature is a section.
#pragma once
#include "VekExport.h"
#include "VekMoxExtVisuFilterable.h"

class VEK_TESTED_INTERNAL VekESectionMoxVisuFilterable : public VekMoxExtVisuFilterable {
    VEK_DECLARE_CLASS(VekESectionMoxVisuFilterable)
public:
    VekESectionMoxVisuFilterable() = default;

protected:
    ~VekESectionMoxVisuFilterable() override = default;
    unsigned int EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown* reference3D) override;
};
