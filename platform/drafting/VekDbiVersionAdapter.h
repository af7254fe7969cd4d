// The host's data version of a drafting feature that names the attribute holding it: VekIDftVersion and
// VekIDbiSetVersion read and write the integer attribute the GetVersionSpecAttr hook names (by default
// VekDftVersionAdapter::DefaultVersionAttr), as VekDftVersionAdapter::ReadVersionAttr and WriteVersionAttr do.
// Library extensions derive from it and override the hook.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDbiSetVersion.h"
#include "VekIDftVersion.h"
#include "VekString.h"

class VekDbiVersionAdapter : public VekImplements<VekExtension, VekIDftVersion, VekIDbiSetVersion> {
    VEK_DECLARE_CLASS(VekDbiVersionAdapter)
public:
    HRESULT GetVersion(int& version) override;
    HRESULT SetVersion(int version) override;
    // The name of the attribute that holds the feature's version.
    virtual VekString GetVersionSpecAttr();

    VekDbiVersionAdapter() = default;

protected:
    ~VekDbiVersionAdapter() override = default;
};
