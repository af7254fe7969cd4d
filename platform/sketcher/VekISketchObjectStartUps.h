// Host interface through which the sketcher asks a sketch for the start-up (a start-up name and a catalog name) of
// each kind of sketch object it instantiates in it. Every method fills both strings and answers a status; 53 methods
// in the sketcher's order, which VekSketchStartUpMethods() lists by position.
#pragma once
#include <array>

#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISketchObjectStartUps = VekIID::Parse("{2F7C4E19-8B36-4D5A-A1E0-6C93B2D47E15}");

class VekISketchObjectStartUps : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISketchObjectStartUps)
public:
    virtual HRESULT GetAbsoluteAxisStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetAxis_OriginStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetAxis_HDirectionStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetAxis_VDirectionStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetSolveManagerStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetPointStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetLineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetCircleStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetEllipseStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetParabolaStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetHyperbolaStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetSplineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetCstPointStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetCstPoint_TangentStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetFrozenSplineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetNurbsStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetCurveEquationStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetPolylineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetConcatenatedCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetConnectCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetConicCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOffsetCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetClothoidCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetPointOnCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetUserObjectStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetArcStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetBoundaryGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetCenterGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetAxisGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetSymmetryGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetPatternGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetTransformedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetSilhouetteGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetProjectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetIntersectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetIsoparametricGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOffsetGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetR21ProjectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetR21IntersectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetR21SilhouetteGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetImportedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetR7ImportedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetImportedArcStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOutputManagerStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOutputStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOutputProfileStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOutputAxisStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetOutputPlaneStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetContourStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetFaceStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetFixTogetherStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetProfileOffsetStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
    virtual HRESULT GetInternalProfileStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) = 0;
};
VEK_DECLARE_HANDLE(VekISketchObjectStartUps);

inline constexpr int VekSketchStartUpCount = 53;

struct VekSketchStartUpMethod {
    const char* name;
    HRESULT (VekISketchObjectStartUps::*method)(VekUnicodeString&, VekUnicodeString&);
};

// The methods in interface order, method 0 first.
const std::array<VekSketchStartUpMethod, VekSketchStartUpCount>& VekSketchStartUpMethods();
