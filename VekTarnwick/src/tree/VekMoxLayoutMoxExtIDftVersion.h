// The data version of the layout root: the integer in its "Version" attribute.
#pragma once
#include "VekClass.h"
#include "VekDftVersionAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekMoxLayoutMoxExtIDftVersion : public VekDftVersionAdapter {
    VEK_DECLARE_CLASS(VekMoxLayoutMoxExtIDftVersion)
public:
    VekMoxLayoutMoxExtIDftVersion() = default;

    // S_OK with the version; a root whose type has no "Version": 0 and S_FALSE; one without attribute access:
    // E_UNEXPECTED.
    HRESULT GetVersion(int& version) override;

protected:
    ~VekMoxLayoutMoxExtIDftVersion() override = default;
};
