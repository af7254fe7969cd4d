// The sketcher's 2D arcs ("Circle2D", "Imported2DArc"): VekI2DArc over "Circle2DData" (centre x, y, radius, start
// and end angles).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DArc.h"

class VekI2DArcExt : public VekImplements<VekExtension, VekI2DArc> {
    VEK_DECLARE_CLASS(VekI2DArcExt)
public:
    HRESULT GetCenter(double& x, double& y) override;
    HRESULT GetRadius(double& radius) override;
    HRESULT GetLimits(double& startAngle, double& endAngle) override;
    HRESULT SetArc(double x, double y, double radius, double startAngle, double endAngle) override;

protected:
    VekI2DArcExt() = default;
    ~VekI2DArcExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    HRESULT Read(double (&data)[5]);
};
