// Makes the 3D documents the layout lives in: a part document with its part container "VekPrtCont", its part
// feature ("MechanicalPart"), the three standard planes, a box body of planar faces and a sketch on the xy
// plane; and a product document with its root product ("ASMPRODUCT").
//   CreatePart(name, out doc, out part)     a new "Part" document with its part; not undoable (no transaction)
//   BuildPart(doc, name, out part)          the same part in an existing, empty part document, every feature
//                                           recorded in the document's current transaction, so undo removes it
//   AddPlane(part, plane, name, out)        a plane feature listed by the part
//   AddBody(part, name, out)                an empty body listed by the part
//   AddFace(body, plane, points, out)       a planar face: at least three points, all on the plane
//   AddFaceOn(body, plane, points, out)     a planar face made on a plane feature (or an inverted plane): it lies on
//                                           that feature's plane, which is its origin ("FaceOrigin", an input)
//   AddCurvedFace(body, origin, axis, radius, out)   a cylindrical face around an axis (no plane)
//   AddInversePlane(part, plane, name, out) an inverted plane of a plane feature, listed by the part
//   AddBox(part, name, low, high, out)      a body of six faces bounding the box, normals outwards
//   AddSketch(part, plane, out)             a sketch on a plane of the part
//   CreateProduct(name, out doc, out)       a new "Product" document whose 3D reference container holds the root
// Bad input (null, a non-part document, a document that has a part already, a degenerate plane, an off-plane
// point) answers E_INVALIDARG, or E_FAIL when the modeler refuses, with a log line; outputs stay null.
#pragma once
#include "VekDocument.h"
#include "VekIPlanarFace.h"
#include "VekISpecObject.h"
#include "VekMathPlane.h"
#include "VekString.h"
#include "VekVar.h"

class VekPartStandIn {
public:
    static constexpr const char* PartDocumentKind = "Part";
    static constexpr const char* ProductDocumentKind = "Product";
    static constexpr const char* PlaneXYName = "xy plane";
    static constexpr const char* PlaneYZName = "yz plane";
    static constexpr const char* PlaneZXName = "zx plane";
    static constexpr const char* BodyName = "PartBody";
    // The box of the main body, from one corner to the opposite one.
    static constexpr double BoxLow[3] = {0.0, 0.0, 0.0};
    static constexpr double BoxHigh[3] = {100.0, 60.0, 40.0};

    static HRESULT CreatePart(const VekUnicodeString& name, VekVar<VekDocument>& document, VekISpecObject_var& part);
    static HRESULT BuildPart(VekDocument* document, const VekUnicodeString& name, VekISpecObject_var& part);
    static HRESULT AddPlane(VekBaseUnknown* part, const VekMathPlane& plane, const VekUnicodeString& name,
                            VekISpecObject_var& out);
    static HRESULT AddBody(VekBaseUnknown* part, const VekUnicodeString& name, VekISpecObject_var& out);
    static HRESULT AddFace(VekBaseUnknown* body, const VekMathPlane& plane, const VekListOfMathPoint& points,
                           VekISpecObject_var& out);
    static HRESULT AddFaceOn(VekBaseUnknown* body, VekBaseUnknown* plane, const VekListOfMathPoint& points,
                             VekISpecObject_var& out);
    static HRESULT AddCurvedFace(VekBaseUnknown* body, const VekMathPoint& origin, const VekMathVector& axis,
                                 double radius, VekISpecObject_var& out);
    static HRESULT AddInversePlane(VekBaseUnknown* part, VekBaseUnknown* plane, const VekUnicodeString& name,
                                   VekISpecObject_var& out);
    static HRESULT AddBox(VekBaseUnknown* part, const VekUnicodeString& name, const VekMathPoint& low,
                          const VekMathPoint& high, VekISpecObject_var& out);
    static HRESULT AddSketch(VekBaseUnknown* part, VekBaseUnknown* plane, VekISpecObject_var& out);
    static HRESULT CreateProduct(const VekUnicodeString& name, VekVar<VekDocument>& document,
                                 VekISpecObject_var& product);
};
