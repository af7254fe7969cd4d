// The sketcher's 2D lines ("Line2D", "Imported2DLine"): VekI2DLine and VekI2DCurve over "Line2DData" (start x, y,
// end x, y).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DCurve.h"
#include "VekI2DLine.h"

class VekI2DLineExt : public VekImplements<VekExtension, VekI2DLine, VekI2DCurve> {
    VEK_DECLARE_CLASS(VekI2DLineExt)
public:
    // VekI2DLine
    HRESULT GetOrigin(double& x, double& y) override;
    HRESULT GetDirection(double& dx, double& dy) override;
    // VekI2DCurve
    HRESULT GetEndPoints(double& x1, double& y1, double& x2, double& y2) override;

protected:
    VekI2DLineExt() = default;
    ~VekI2DLineExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    HRESULT Read(double (&data)[4]);
};
