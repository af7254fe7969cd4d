// The start-ups a layout view gives the sketcher: the four kinds of use-edge and the later generation of three of
// them are the layout's own types of "Pellwise.feat", so that the layout's extensions reach the use-edges made in its
// views; the seven methods around them the view refuses (both strings emptied, E_NOTIMPL); every other kind keeps
// the sketcher's standard start-up. Nothing depends on the view.
#pragma once
#include "VekBaseSketchObjectStartUps.h"
#include "VekClass.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEViewMoxSketchObjectStartUps : public VekBaseSketchObjectStartUps {
    VEK_DECLARE_CLASS(VekEViewMoxSketchObjectStartUps)
public:
    HRESULT GetBoundaryGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetCenterGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetAxisGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetSymmetryGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetPatternGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetTransformedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetSilhouetteGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetProjectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetIntersectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetIsoparametricGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetOffsetGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR21ProjectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR21IntersectedGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;
    HRESULT GetR21SilhouetteGeometryStartUpInfo(VekUnicodeString& startUp, VekUnicodeString& catalog) override;

protected:
    VekEViewMoxSketchObjectStartUps() = default;
    ~VekEViewMoxSketchObjectStartUps() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
