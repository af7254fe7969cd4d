/*
 * Tells the sketcher which type and catalog to use for geometry made in a layout view. Each method
 * is a fixed choice between two helpers: Layout hands out a layout type with the shared catalog,
 * and Refused clears both strings and fails. No method reads the view or keeps anything between
 * calls, so they can be called in any order.
 */
#include "VekEViewMoxSketchObjectStartUps.h"

#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMoxSketchObjectStartUps, VekMetaClass::KindTiedExtension,
                        VekBaseSketchObjectStartUps::MetaObject(), VekTypeName::ViewMox)

namespace {

// The type name itself serves as the start-up name. Seven methods come through here, so they
// differ only in the type they pass.
HRESULT Layout(const char* type, VekUnicodeString& startUp, VekUnicodeString& catalog) {
    startUp = type;
    // One catalog serves them all; a type handed out through this helper has to be found there.
    catalog = VekCatalogName::Pellwise;
    return S_OK;
}

// Clearing the strings matters when a caller reuses them: after a projected answer, a refused axis
// query leaves neither the projected type nor its catalog behind.
HRESULT Refused(VekUnicodeString& startUp, VekUnicodeString& catalog) {
    startUp = "";
    catalog = "";
    // A failure code, so FAILED is true for it and a caller can tell a refusal from an answer
    // without looking at the strings.
    return E_NOTIMPL;
}

}  // namespace

HRESULT VekEViewMoxSketchObjectStartUps::GetBoundaryGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                        VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetCenterGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                      VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetAxisGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                    VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetSymmetryGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                        VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetPatternGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                       VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetTransformedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                           VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

// VekDrwSilhouetteUseEdgeInstanceExt is registered on this type, so use-edges made under it get
// that class's type and package names.
HRESULT VekEViewMoxSketchObjectStartUps::GetSilhouetteGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                          VekUnicodeString& catalog) {
    return Layout(VekTypeName::SilhouetteGeometryMox, startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetProjectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                         VekUnicodeString& catalog) {
    return Layout(VekTypeName::ProjectedGeometryMox, startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetIntersectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                           VekUnicodeString& catalog) {
    return Layout(VekTypeName::IntersectedGeometryMox, startUp, catalog);
}

// Refused although the methods around it answer with a layout type.
HRESULT VekEViewMoxSketchObjectStartUps::GetIsoparametricGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                             VekUnicodeString& catalog) {
    return Refused(startUp, catalog);
}

// Offset has a single type here, with no R21 method beside it.
HRESULT VekEViewMoxSketchObjectStartUps::GetOffsetGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                      VekUnicodeString& catalog) {
    return Layout(VekTypeName::OffsetGeometryMox, startUp, catalog);
}

// Kept apart from the older projected type: the two go out under different names, and extensions
// must be registered on both to serve both.
HRESULT VekEViewMoxSketchObjectStartUps::GetR21ProjectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                            VekUnicodeString& catalog) {
    return Layout(VekTypeName::R21ProjectedGeometryMox, startUp, catalog);
}

HRESULT VekEViewMoxSketchObjectStartUps::GetR21IntersectedGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                              VekUnicodeString& catalog) {
    return Layout(VekTypeName::R21IntersectedGeometryMox, startUp, catalog);
}

// VekEUseEdgeAggrObject and VekEUseEdgesMoxPDFExportData are registered on this type as on the
// other six, so such a use-edge can join an owner and has an export step.
HRESULT VekEViewMoxSketchObjectStartUps::GetR21SilhouetteGeometryStartUpInfo(VekUnicodeString& startUp,
                                                                             VekUnicodeString& catalog) {
    return Layout(VekTypeName::R21SilhouetteGeometryMox, startUp, catalog);
}
