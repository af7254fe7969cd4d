// The host's generative definition of a view ("View"): the plane is the view's sketch axis, read and
// written through the view's VekISketch, so the view adapter's notices follow a write.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIGenerSpec.h"

class VekGenerSpecExt : public VekImplements<VekExtension, VekIGenerSpec> {
    VEK_DECLARE_CLASS(VekGenerSpecExt)
public:
    HRESULT GetPlane(VekMathPlane& plane) override;
    HRESULT SetPlane(const VekMathPlane& plane) override;

protected:
    VekGenerSpecExt() = default;
    ~VekGenerSpecExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
