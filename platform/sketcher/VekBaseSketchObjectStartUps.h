// The sketcher's standard start-ups of sketch objects, answered on every sketch ("Sketch" and its derived types):
// each kind the stand-in models names the sketcher's own type in "VekSketcher.feat" (points, lines, circles, the
// imported geometry sets of the seven use-edge kinds, imported lines and arcs, fix-togethers, the solve manager);
// the other kinds answer E_NOTIMPL with both strings emptied and log "Not Implemented". A sketch type of an
// application derives from it and overrides the kinds it names itself.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISketchObjectStartUps.h"

// Overrides each method listed in VekSketchStartUpMethods, so a derived sketch type writes only
// the ones it changes and inherits the rest, failures included. The inherited methods do not
// consult one another: changing the answer for circles, for example, leaves the one for arcs as it
// was.
class VekBaseSketchObjectStartUps : public VekImplements<VekExtension, VekISketchObjectStartUps> {
    VEK_DECLARE_CLASS(VekBaseSketchObjectStartUps)
public:
    // Public, so a derived type or a caller can reuse the name or compare against it without
    // creating an extension. An override that names an application's type sets that type's own
    // catalogue instead.
    static constexpr const char* Catalog = "VekSketcher.feat";

    // The contract shared by the methods below: both strings are pure outputs, overwritten on
    // failure as well as on success. An override should keep to that, since callers may pass
    // strings that still hold an earlier answer. The override keyword makes the compiler reject a
    // signature that no longer matches the interface.
    HRESULT GetAbsoluteAxisStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetAxis_OriginStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetAxis_HDirectionStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetAxis_VDirectionStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    // Answers "SketchSolveManager".
    HRESULT GetSolveManagerStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetPointStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetLineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    // Shares its type with GetArcStartUpInfo, so an override of one usually calls for the other as
    // well.
    HRESULT GetCircleStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetEllipseStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetParabolaStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetHyperbolaStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetSplineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetCstPointStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetCstPoint_TangentStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetFrozenSplineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetNurbsStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetCurveEquationStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetPolylineStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetConcatenatedCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetConnectCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetConicCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    // Has no type here, unlike GetOffsetGeometryStartUpInfo below.
    HRESULT GetOffsetCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetClothoidCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetPointOnCurveStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetUserObjectStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetArcStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetBoundaryGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetCenterGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetAxisGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetSymmetryGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetPatternGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetTransformedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    // Of the eight methods from here to GetR21SilhouetteGeometryStartUpInfo, seven name a type;
    // the isoparametric one does not.
    HRESULT GetSilhouetteGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetProjectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetIntersectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetIsoparametricGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOffsetGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR21ProjectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR21IntersectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR21SilhouetteGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    // This and the R7 variant both answer "Imported2DLine", while arcs have
    // GetImportedArcStartUpInfo.
    HRESULT GetImportedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR7ImportedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetImportedArcStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOutputManagerStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOutputStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOutputProfileStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOutputAxisStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOutputPlaneStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetContourStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetFaceStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    // Answers "FixTogether2D", the only success among the methods from GetOutputManagerStartUpInfo
    // to the end.
    HRESULT GetFixTogetherStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetProfileOffsetStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetInternalProfileStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;

protected:
    // Protected, so outside code cannot create one on its own, while derived sketch types can
    // still build on it.
    VekBaseSketchObjectStartUps() = default;
    // Also protected: code outside the class family cannot delete an extension through this type
    // or place one on the stack, so its lifetime stays with whoever manages extensions.
    ~VekBaseSketchObjectStartUps() override = default;
    // The factory template needs this access to reach the protected constructor. Friendship is not
    // inherited, so a derived type that hides its own constructor has to repeat the declaration.
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
