// A 3D annotation view of a part ("VekNuxView", made in the part container by VekNuxViewStandIn): its plane is the
// nine values of "NuxPlane", or none while they are not valuated.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekINuxView.h"

class VekNuxViewExt : public VekImplements<VekExtension, VekINuxView> {
    VEK_DECLARE_CLASS(VekNuxViewExt)
public:
    HRESULT GetPlane(VekMathPlane** plane) override;

    static constexpr const char* PlaneAttr = "NuxPlane";

protected:
    VekNuxViewExt() = default;
    ~VekNuxViewExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
