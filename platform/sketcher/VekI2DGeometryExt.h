// The sketcher's 2D elements ("Point2D", "Line2D", "Circle2D", "Imported2DArc", "Imported2DLine") as wireframe
// geometry of their sketch (VekI2DWFGeometry) with an element type (VekI2DProperties, kept in "EltType").
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DProperties.h"
#include "VekI2DWFGeometry.h"

class VekI2DGeometryExt : public VekImplements<VekExtension, VekI2DWFGeometry, VekI2DProperties> {
    VEK_DECLARE_CLASS(VekI2DGeometryExt)
public:
    // VekI2DWFGeometry
    HRESULT GetSketch(VekISketch_var& sketch) override;
    // VekI2DProperties
    HRESULT SetElementType(int type) override;
    HRESULT GetElementType(int& type) override;

protected:
    VekI2DGeometryExt() = default;
    ~VekI2DGeometryExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
