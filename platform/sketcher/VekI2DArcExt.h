// The sketcher's 2D arcs ("Circle2D", "Imported2DArc"): VekI2DArc and VekI2DCurve over "Circle2DData" (centre x, y,
// radius, start and end angles).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DArc.h"
#include "VekI2DCurve.h"

class VekI2DArcExt : public VekImplements<VekExtension, VekI2DArc, VekI2DCurve> {
    VEK_DECLARE_CLASS(VekI2DArcExt)
public:
    HRESULT GetCenter(double& x, double& y) override;
    HRESULT GetRadius(double& radius) override;
    HRESULT GetLimits(double& startAngle, double& endAngle) override;
    HRESULT SetArc(double x, double y, double radius, double startAngle, double endAngle) override;
    // VekI2DCurve: the points of the start and end angles.
    HRESULT GetEndPoints(double& x1, double& y1, double& x2, double& y2) override;

protected:
    VekI2DArcExt() = default;
    ~VekI2DArcExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    HRESULT Read(double (&data)[5]);
};
