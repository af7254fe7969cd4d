// Filterability of views: filterable for a layout of their own container, by view type (the two fixed views of
// every sheet never are).
#pragma once
#include "VekExport.h"
#include "VekMoxExtVisuFilterable.h"

class VEK_TESTED_INTERNAL VekEViewMoxVisuFilterable : public VekMoxExtVisuFilterable {
    VEK_DECLARE_CLASS(VekEViewMoxVisuFilterable)
public:
    VekEViewMoxVisuFilterable() = default;

protected:
    ~VekEViewMoxVisuFilterable() override = default;
    unsigned int EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown* reference3D) override;
};

// The status of a view type: 1 for the filterable types, 2 for the others (unknown ones logged).
VEK_TESTED_INTERNAL unsigned int VekViewTypeFilterableStatus(int viewType);
