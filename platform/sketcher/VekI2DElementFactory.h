// Interface of a sketch's 2D element creation: each new element is a child of the sketch (or of the import set
// given) in the sketch's container, recorded in the current transaction; after creation the sketch's application
// plug (VekISketchApplPlug::AfterCreation) is told, with the sketch as context and the new element in the list.
//   CreatePoint(x, y, out)                       a "Point2D"
//   CreateLine(x1, y1, x2, y2, out)              a "Line2D"; coincident ends are refused
//   CreateArc(cx, cy, r, start, end, out)        a "Circle2D" (VekI2DArc)
//   CreateImportSet(kind, element3D, out)        an imported geometry set of the use-edge kind: the sketch's start-up
//                                                of that kind (VekISketchObjectStartUps) names what is instantiated
//   CreateImportedArc(set, element3D, cx, cy, r, start, end, out)   an "Imported2DArc" (VekI2DImportedGeometry,
//                                                VekI2DArc), in the set when one is given
//   CreateImportedLine(set, element3D, x1, y1, x2, y2, out)         an "Imported2DLine" (imported, not an arc)
// Bad arguments answer E_INVALIDARG and log, making nothing; the out pointer carries a reference.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

// The kinds of use-edge geometry the sketcher generates, the later generation of three of them last.
enum class VekUseEdgeKind { Projected, Intersected, Silhouette, Offset, R21Projected, R21Intersected, R21Silhouette };

inline constexpr VekIID IID_VekI2DElementFactory = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B07}");

class VekI2DElementFactory : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DElementFactory)
public:
    virtual HRESULT CreatePoint(double x, double y, VekISpecObject** out) = 0;
    virtual HRESULT CreateLine(double x1, double y1, double x2, double y2, VekISpecObject** out) = 0;
    virtual HRESULT CreateArc(double cx, double cy, double radius, double start, double end, VekISpecObject** out) = 0;
    virtual HRESULT CreateImportSet(VekUseEdgeKind kind, VekBaseUnknown* element3D, VekISpecObject** out) = 0;
    virtual HRESULT CreateImportedArc(VekISpecObject* set, VekBaseUnknown* element3D, double cx, double cy,
                                      double radius, double start, double end, VekISpecObject** out) = 0;
    virtual HRESULT CreateImportedLine(VekISpecObject* set, VekBaseUnknown* element3D, double x1, double y1, double x2,
                                       double y2, VekISpecObject** out) = 0;
};
VEK_DECLARE_HANDLE(VekI2DElementFactory);
