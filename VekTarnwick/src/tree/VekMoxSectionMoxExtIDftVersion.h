// The data version of a section: the host's version adapter over the section's "Version" attribute.
#pragma once
#include "VekClass.h"
#include "VekDbiVersionAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekMoxSectionMoxExtIDftVersion : public VekDbiVersionAdapter {
    VEK_DECLARE_CLASS(VekMoxSectionMoxExtIDftVersion)
public:
    VekMoxSectionMoxExtIDftVersion() = default;

    // "Version".
    VekString GetVersionSpecAttr() override;

protected:
    ~VekMoxSectionMoxExtIDftVersion() override = default;
};
