// An inverted plane ("InversePlane"): an inverse operation (VekIQuibInverse, "Orientation" -1) on a plane feature
// ("InversedPlane"). Its plane (VekIMfPlane, VekPlane) is the inverted plane's with the first direction negated, so
// its normal is reversed; it cannot be written (SetPlane answers E_ACCESSDENIED). Its result geometry
// (VekIGeometricalElement) is itself.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIGeometricalElement.h"
#include "VekIMfPlane.h"
#include "VekIQuibInverse.h"
#include "VekPlane.h"

class VekInversePlaneExt
    : public VekImplements<VekExtension, VekIMfPlane, VekPlane, VekIQuibInverse, VekIGeometricalElement> {
    VEK_DECLARE_CLASS(VekInversePlaneExt)
public:
    HRESULT GetPlane(VekMathPlane& plane) override;
    HRESULT SetPlane(const VekMathPlane& plane) override;
    HRESULT GetMathPlane(VekMathPlane& plane) override { return GetPlane(plane); }
    HRESULT GetInversedElement(VekISpecObject_var& element) override;
    int GetOrientation() override;
    HRESULT GetBodyResult(VekBaseUnknown_var& body) override;

protected:
    VekInversePlaneExt() = default;
    ~VekInversePlaneExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
