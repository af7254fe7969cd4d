/*
 * Decides from the export status of its sketch whether a use-edge is cut loose from its 3D
 * geometry now, later or not at all. ExportObjectData goes from the use-edge to its sketch, asks
 * the mediator how far that sketch is, and isolates the use-edge only as the last step. An answer
 * other than S_OK before that step leaves the use-edge as it was.
 */
#include "VekEUseEdgesMoxPDFExportData.h"

#include "VekAssert.h"
#include "VekIIsolate.h"
#include "VekISketchElement.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEUseEdgesMoxPDFExportData, VekMetaClass::KindStatelessExtension,
                        VekIMoxPDFExportData::MetaObject(), VekTypeName::ProjectedGeometryMox,
                        VekTypeName::SilhouetteGeometryMox, VekTypeName::IntersectedGeometryMox,
                        VekTypeName::OffsetGeometryMox, VekTypeName::R21ProjectedGeometryMox,
                        VekTypeName::R21IntersectedGeometryMox, VekTypeName::R21SilhouetteGeometryMox)

HRESULT VekEUseEdgesMoxPDFExportData::ExportObjectData(VekBaseUnknown_Associations&,
                                                       const VekIMoxPDFMediator_var& mediator) {
    VEK_ENSURE_HANDLE(mediator, E_FAIL);
    VekISketchElement_var element(GetOwner());
    VEK_ENSURE_HANDLE(element, E_FAIL);
    VekBaseUnknown_var sketch;
    const HRESULT found = element->GetSketch(IID_VekBaseUnknown, VekOut(sketch));
    VEK_ENSURE_TRUE(SUCCEEDED(found), "", E_FAIL);
    VEK_ENSURE_HANDLE(sketch, E_FAIL);
    VekMoxStatus status = VekMoxStatusValue::Pending;
    VEK_ENSURE_TRUE(SUCCEEDED(mediator->GetExportStatus(sketch.get(), status)), "", E_FAIL);
    // S_FALSE passes a SUCCEEDED test, so a caller must compare with S_OK to tell a waiting
    // use-edge from a finished one.
    if (status == VekMoxStatusValue::Pending) return S_FALSE;
    // Any remaining status fails without a failed check, unlike the errors above.
    if (status != VekMoxStatusValue::Done && status != VekMoxStatusValue::NotPart) return E_FAIL;
    // Done, or a sketch the export does not carry (a sub-view's): the copy no longer follows the 3D geometry.
    VekIIsolate_var isolate(GetOwner());
    VEK_ENSURE_HANDLE(isolate, E_FAIL);
    VEK_ENSURE_TRUE(SUCCEEDED(isolate->Isolate(VekListValVekBaseUnknown_var())), "", E_FAIL);
    return S_OK;
}
