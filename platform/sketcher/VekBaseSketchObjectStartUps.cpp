/*
 * Answers, for each kind of sketch object, which start-up type stands for it and which catalogue
 * that type belongs to. A caller either calls one of the StartUpInfo methods directly or walks the
 * table from VekSketchStartUpMethods, which pairs each method's name with a pointer to the
 * interface member. Each method hands its two output strings to one of two helpers: Standard fills
 * them in and returns S_OK, NotModelled empties them and returns the not-implemented result. No
 * answer depends on the content of the sketch or on an earlier call, so the methods can be asked
 * in any order.
 */
#include "VekBaseSketchObjectStartUps.h"

#include <source_location>

#include "VekAssert.h"

// The kind is declared stateless, which fits because the answers come from literals and the
// Catalog constant. A field that remembered something about one sketch would break that
// declaration.
VEK_DEFINE_CLASS(VekBaseSketchObjectStartUps, VekMetaClass::KindStatelessExtension, VekBaseUnknown::MetaObject(),
                 "Sketch", "VekSketcher")

const std::array<VekSketchStartUpMethod, VekSketchStartUpCount>& VekSketchStartUpMethods() {
    // Built once, on the first call; C++ guarantees a single initialisation even if several
    // threads arrive together. One row more than VekSketchStartUpCount fails to compile, but a
    // forgotten row is not reported that way, so a new interface method needs its row and the
    // count changed together. The pointers name members of the interface, so a call through a row
    // is virtual and reaches the override of a derived sketch type. Name and pointer are paired by
    // hand: all the members share one signature, so the compiler cannot notice a row that pairs
    // the wrong two.
    static const std::array<VekSketchStartUpMethod, VekSketchStartUpCount> methods = {{
        VekSketchStartUpMethod{"GetAbsoluteAxisStartUpInfo", &VekISketchObjectStartUps::GetAbsoluteAxisStartUpInfo},
        VekSketchStartUpMethod{"GetAxis_OriginStartUpInfo", &VekISketchObjectStartUps::GetAxis_OriginStartUpInfo},
        VekSketchStartUpMethod{"GetAxis_HDirectionStartUpInfo",
                               &VekISketchObjectStartUps::GetAxis_HDirectionStartUpInfo},
        VekSketchStartUpMethod{"GetAxis_VDirectionStartUpInfo",
                               &VekISketchObjectStartUps::GetAxis_VDirectionStartUpInfo},
        VekSketchStartUpMethod{"GetSolveManagerStartUpInfo", &VekISketchObjectStartUps::GetSolveManagerStartUpInfo},
        VekSketchStartUpMethod{"GetPointStartUpInfo", &VekISketchObjectStartUps::GetPointStartUpInfo},
        VekSketchStartUpMethod{"GetLineStartUpInfo", &VekISketchObjectStartUps::GetLineStartUpInfo},
        VekSketchStartUpMethod{"GetCircleStartUpInfo", &VekISketchObjectStartUps::GetCircleStartUpInfo},
        VekSketchStartUpMethod{"GetEllipseStartUpInfo", &VekISketchObjectStartUps::GetEllipseStartUpInfo},
        VekSketchStartUpMethod{"GetParabolaStartUpInfo", &VekISketchObjectStartUps::GetParabolaStartUpInfo},
        VekSketchStartUpMethod{"GetHyperbolaStartUpInfo", &VekISketchObjectStartUps::GetHyperbolaStartUpInfo},
        VekSketchStartUpMethod{"GetSplineStartUpInfo", &VekISketchObjectStartUps::GetSplineStartUpInfo},
        VekSketchStartUpMethod{"GetCstPointStartUpInfo", &VekISketchObjectStartUps::GetCstPointStartUpInfo},
        VekSketchStartUpMethod{"GetCstPoint_TangentStartUpInfo",
                               &VekISketchObjectStartUps::GetCstPoint_TangentStartUpInfo},
        VekSketchStartUpMethod{"GetFrozenSplineStartUpInfo", &VekISketchObjectStartUps::GetFrozenSplineStartUpInfo},
        VekSketchStartUpMethod{"GetNurbsStartUpInfo", &VekISketchObjectStartUps::GetNurbsStartUpInfo},
        VekSketchStartUpMethod{"GetCurveEquationStartUpInfo", &VekISketchObjectStartUps::GetCurveEquationStartUpInfo},
        VekSketchStartUpMethod{"GetPolylineStartUpInfo", &VekISketchObjectStartUps::GetPolylineStartUpInfo},
        VekSketchStartUpMethod{"GetConcatenatedCurveStartUpInfo",
                               &VekISketchObjectStartUps::GetConcatenatedCurveStartUpInfo},
        VekSketchStartUpMethod{"GetConnectCurveStartUpInfo", &VekISketchObjectStartUps::GetConnectCurveStartUpInfo},
        VekSketchStartUpMethod{"GetConicCurveStartUpInfo", &VekISketchObjectStartUps::GetConicCurveStartUpInfo},
        VekSketchStartUpMethod{"GetOffsetCurveStartUpInfo", &VekISketchObjectStartUps::GetOffsetCurveStartUpInfo},
        VekSketchStartUpMethod{"GetClothoidCurveStartUpInfo", &VekISketchObjectStartUps::GetClothoidCurveStartUpInfo},
        VekSketchStartUpMethod{"GetPointOnCurveStartUpInfo", &VekISketchObjectStartUps::GetPointOnCurveStartUpInfo},
        VekSketchStartUpMethod{"GetUserObjectStartUpInfo", &VekISketchObjectStartUps::GetUserObjectStartUpInfo},
        VekSketchStartUpMethod{"GetArcStartUpInfo", &VekISketchObjectStartUps::GetArcStartUpInfo},
        VekSketchStartUpMethod{"GetBoundaryGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetBoundaryGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetCenterGeometryStartUpInfo", &VekISketchObjectStartUps::GetCenterGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetAxisGeometryStartUpInfo", &VekISketchObjectStartUps::GetAxisGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetSymmetryGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetSymmetryGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetPatternGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetPatternGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetTransformedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetTransformedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetSilhouetteGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetSilhouetteGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetProjectedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetProjectedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetIntersectedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetIntersectedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetIsoparametricGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetIsoparametricGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetOffsetGeometryStartUpInfo", &VekISketchObjectStartUps::GetOffsetGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetR21ProjectedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetR21ProjectedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetR21IntersectedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetR21IntersectedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetR21SilhouetteGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetR21SilhouetteGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetImportedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetImportedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetR7ImportedGeometryStartUpInfo",
                               &VekISketchObjectStartUps::GetR7ImportedGeometryStartUpInfo},
        VekSketchStartUpMethod{"GetImportedArcStartUpInfo", &VekISketchObjectStartUps::GetImportedArcStartUpInfo},
        VekSketchStartUpMethod{"GetOutputManagerStartUpInfo", &VekISketchObjectStartUps::GetOutputManagerStartUpInfo},
        VekSketchStartUpMethod{"GetOutputStartUpInfo", &VekISketchObjectStartUps::GetOutputStartUpInfo},
        VekSketchStartUpMethod{"GetOutputProfileStartUpInfo", &VekISketchObjectStartUps::GetOutputProfileStartUpInfo},
        VekSketchStartUpMethod{"GetOutputAxisStartUpInfo", &VekISketchObjectStartUps::GetOutputAxisStartUpInfo},
        VekSketchStartUpMethod{"GetOutputPlaneStartUpInfo", &VekISketchObjectStartUps::GetOutputPlaneStartUpInfo},
        VekSketchStartUpMethod{"GetContourStartUpInfo", &VekISketchObjectStartUps::GetContourStartUpInfo},
        VekSketchStartUpMethod{"GetFaceStartUpInfo", &VekISketchObjectStartUps::GetFaceStartUpInfo},
        VekSketchStartUpMethod{"GetFixTogetherStartUpInfo", &VekISketchObjectStartUps::GetFixTogetherStartUpInfo},
        VekSketchStartUpMethod{"GetProfileOffsetStartUpInfo", &VekISketchObjectStartUps::GetProfileOffsetStartUpInfo},
        VekSketchStartUpMethod{"GetInternalProfileStartUpInfo",
                               &VekISketchObjectStartUps::GetInternalProfileStartUpInfo},
    }};
    // The array is static, so callers may keep the reference, or pointers to its rows, after the
    // call.
    return methods;
}

namespace {

// Gives the successful answer: the type varies with the method, the catalogue does not. The type
// is not looked up in the catalogue, so a misspelt name would still return S_OK and show up only
// where the name is used.
HRESULT Standard(const char* type, VekUnicodeString& startUp, VekUnicodeString& catalog) {
    startUp = type;
    // The constant is named through this class, so a derived class that declares a Catalog of its
    // own does not change these answers; it has to override the methods.
    catalog = VekBaseSketchObjectStartUps::Catalog;
    return S_OK;
}

// A kind of sketch object the stand-in has no type for: logged at the method that was asked.
HRESULT NotModelled(VekUnicodeString& startUp, VekUnicodeString& catalog,
                    std::source_location where = std::source_location::current()) {
    // A caller may reuse the same two strings for several questions. After GetPointStartUpInfo
    // they hold "Point2D" and "VekSketcher.feat"; emptying them here keeps a following
    // GetEllipseStartUpInfo from returning with those values still in place.
    startUp = "";
    catalog = "";
    // The default argument is evaluated at the call, inside the method that was asked. A shared
    // wrapper around this helper would make the log name the wrapper, unless it took the location
    // the same way and passed it on.
    return VekNotImplemented(where);
}

}  // namespace

// None of the four axis questions (absolute axis, origin and the two directions) has a standard
// type, so a sketch type that wants its axes named must override all four.
HRESULT VekBaseSketchObjectStartUps::GetAbsoluteAxisStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// The origin does not fall back to the "Point2D" of GetPointStartUpInfo; an override has to name a
// point type if one is wanted.
HRESULT VekBaseSketchObjectStartUps::GetAxis_OriginStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// Likewise, neither direction falls back to "Line2D".
HRESULT VekBaseSketchObjectStartUps::GetAxis_HDirectionStartUpInfo(VekUnicodeString& startUp,
                                                                   VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetAxis_VDirectionStartUpInfo(VekUnicodeString& startUp,
                                                                   VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// In table order this is the first row that succeeds here, since the four axis rows before it
// fail. A loop over the rows therefore has to carry on past a failure to reach the types that do
// exist.
HRESULT VekBaseSketchObjectStartUps::GetSolveManagerStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("SketchSolveManager", startUp, catalog);
}

// Covers the plain point only. GetCstPointStartUpInfo and GetPointOnCurveStartUpInfo are separate
// questions and do not fall back to this type.
HRESULT VekBaseSketchObjectStartUps::GetPointStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("Point2D", startUp, catalog);
}

// Imported lines have another type, "Imported2DLine", given by GetImportedGeometryStartUpInfo.
HRESULT VekBaseSketchObjectStartUps::GetLineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("Line2D", startUp, catalog);
}

// "Circle2D" is also the type that VekI2DArcExt is defined for, so the two literals have to stay
// equal for the arc interface to be found on what is named here.
HRESULT VekBaseSketchObjectStartUps::GetCircleStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("Circle2D", startUp, catalog);
}

// Of the conics, only the circle has a type. Ellipse, parabola, hyperbola and the conic of
// GetConicCurveStartUpInfo all fail, so the result must be tested before the strings are used.
HRESULT VekBaseSketchObjectStartUps::GetEllipseStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetParabolaStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetHyperbolaStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// Overriding this method does not cover GetFrozenSplineStartUpInfo or GetNurbsStartUpInfo: the
// methods do not call one another, so each kind needs its own override.
HRESULT VekBaseSketchObjectStartUps::GetSplineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetCstPointStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// Asked apart from GetCstPointStartUpInfo, so a type that supports the point together with its
// tangent has to override both.
HRESULT VekBaseSketchObjectStartUps::GetCstPoint_TangentStartUpInfo(VekUnicodeString& startUp,
                                                                    VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetFrozenSplineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetNurbsStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetCurveEquationStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// A polyline is not broken down into "Line2D" here; the method answers for one object as a whole,
// and that object has no type.
HRESULT VekBaseSketchObjectStartUps::GetPolylineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetConcatenatedCurveStartUpInfo(VekUnicodeString& startUp,
                                                                     VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetConnectCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetConicCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// Easily mixed up with GetOffsetGeometryStartUpInfo, which does succeed, with "OffsetGeometry".
// Asking the wrong one of the two compiles and shows only in the result.
HRESULT VekBaseSketchObjectStartUps::GetOffsetCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetClothoidCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetPointOnCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// An override has to set both strings, because an application's own type need not live in the
// sketcher's catalogue.
HRESULT VekBaseSketchObjectStartUps::GetUserObjectStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// Gives the same type as GetCircleStartUpInfo, so the returned name does not tell which of the two
// was asked. What makes an arc is in the data: VekI2DArcExt reads a start and an end angle beside
// the centre and the radius.
HRESULT VekBaseSketchObjectStartUps::GetArcStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("Circle2D", startUp, catalog);
}

// From here to GetTransformedGeometryStartUpInfo six kinds in a row have no type; the geometry
// kinds that do have one start with GetSilhouetteGeometryStartUpInfo.
HRESULT VekBaseSketchObjectStartUps::GetBoundaryGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                    VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetCenterGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                  VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// Separate from GetAbsoluteAxisStartUpInfo and GetOutputAxisStartUpInfo, which have no type
// either.
HRESULT VekBaseSketchObjectStartUps::GetAxisGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetSymmetryGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                    VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetPatternGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                   VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetTransformedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                       VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// The type is the method's name without "Get" and "StartUpInfo": this one gives
// "SilhouetteGeometry". The projected, intersected, offset and R21 kinds follow the same rule, the
// imported kinds do not.
HRESULT VekBaseSketchObjectStartUps::GetSilhouetteGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                      VekUnicodeString& catalog) {
    return Standard("SilhouetteGeometry", startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetProjectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                     VekUnicodeString& catalog) {
    return Standard("ProjectedGeometry", startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetIntersectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                       VekUnicodeString& catalog) {
    return Standard("IntersectedGeometry", startUp, catalog);
}

// The one gap in the run from GetSilhouetteGeometryStartUpInfo to
// GetR21SilhouetteGeometryStartUpInfo; code that handles those kinds as a group must expect this
// failure among the successes.
HRESULT VekBaseSketchObjectStartUps::GetIsoparametricGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                         VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetOffsetGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                  VekUnicodeString& catalog) {
    return Standard("OffsetGeometry", startUp, catalog);
}

// The R21 kinds have types of their own. Code that compares names exactly has to list
// "R21ProjectedGeometry" beside "ProjectedGeometry" to recognise both.
HRESULT VekBaseSketchObjectStartUps::GetR21ProjectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                        VekUnicodeString& catalog) {
    return Standard("R21ProjectedGeometry", startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetR21IntersectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                          VekUnicodeString& catalog) {
    return Standard("R21IntersectedGeometry", startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetR21SilhouetteGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                         VekUnicodeString& catalog) {
    return Standard("R21SilhouetteGeometry", startUp, catalog);
}

// The answer is a line type, although the question names geometry in general. The method is not
// told the shape, so a caller that holds an arc has to ask GetImportedArcStartUpInfo instead.
HRESULT VekBaseSketchObjectStartUps::GetImportedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                    VekUnicodeString& catalog) {
    return Standard("Imported2DLine", startUp, catalog);
}

// The same answer as GetImportedGeometryStartUpInfo, so an object of type "Imported2DLine" does
// not show which of the two questions led to it.
HRESULT VekBaseSketchObjectStartUps::GetR7ImportedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                      VekUnicodeString& catalog) {
    return Standard("Imported2DLine", startUp, catalog);
}

// Unlike drawn circles and arcs, which share "Circle2D", an imported arc has a type of its own,
// and no method here names one for an imported circle.
HRESULT VekBaseSketchObjectStartUps::GetImportedArcStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("Imported2DArc", startUp, catalog);
}

// The five output kinds (manager, output, profile, axis and plane) all fail here, so a sketch type
// that offers outputs has to name each of them itself.
HRESULT VekBaseSketchObjectStartUps::GetOutputManagerStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetOutputStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetOutputProfileStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetOutputAxisStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetOutputPlaneStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetContourStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetFaceStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

// The last row of the table that succeeds here; the two after it fail. The type carries a "2D"
// ending that the method's name lacks, so it cannot be derived from that name.
HRESULT VekBaseSketchObjectStartUps::GetFixTogetherStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return Standard("FixTogether2D", startUp, catalog);
}

// A third offset question beside the offset curve and the offset geometry; only the geometry has a
// type.
HRESULT VekBaseSketchObjectStartUps::GetProfileOffsetStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}

HRESULT VekBaseSketchObjectStartUps::GetInternalProfileStartUpInfo(VekUnicodeString& startUp,
                                                                   VekUnicodeString& catalog) {
    return NotModelled(startUp, catalog);
}
