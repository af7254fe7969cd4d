// The sketcher's 2D points ("Point2D"): VekI2DPoint over "Point2DData" (x, y).
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DPoint.h"

class VekI2DPointExt : public VekImplements<VekExtension, VekI2DPoint> {
    VEK_DECLARE_CLASS(VekI2DPointExt)
public:
    HRESULT GetCoordinates(double& x, double& y) override;

protected:
    VekI2DPointExt() = default;
    ~VekI2DPointExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
