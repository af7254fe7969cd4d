// A planar face of a body ("Face", aggregated by the body's "Faces"): its stored plane and polygon
// (VekIPlanarFace), the element of the body's boundary (VekIBRepAccess) and its surface (VekPlane). The surface is
// the unbounded plane of the face, given as the host's geometry gives a planar surface: its origin is the foot of
// the perpendicular from (0, 0, 0) and its directions are those VekMathPlane derives from the outward normal.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIBRepAccess.h"
#include "VekIPlanarFace.h"
#include "VekPlane.h"

class VekPlanarFaceExt : public VekImplements<VekExtension, VekIPlanarFace, VekIBRepAccess, VekPlane> {
    VEK_DECLARE_CLASS(VekPlanarFaceExt)
public:
    // VekIPlanarFace
    HRESULT GetFacePlane(VekMathPlane& plane) override;
    HRESULT GetPoints(VekListOfMathPoint& points) override;
    HRESULT GetNormal(VekMathVector& normal) override;
    // VekIBRepAccess
    HRESULT GetFeature(VekISpecObject_var& feature) override;
    bool IsSameElement(VekIBRepAccess* other) override;
    // VekPlane
    HRESULT GetMathPlane(VekMathPlane& plane) override;

    static constexpr const char* PlaneAttr = "FacePlane";
    static constexpr const char* PointsAttr = "FacePoints";

protected:
    VekPlanarFaceExt() = default;
    ~VekPlanarFaceExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
