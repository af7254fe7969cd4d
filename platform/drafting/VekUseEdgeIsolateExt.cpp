/*
 * Gathers the owner and its imported geometries in one list and has the sketch that holds them
 * isolate the list in a single call.
 */
#include "VekUseEdgeIsolateExt.h"

#include "VekAssert.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekISketch.h"
#include "VekISketchElement.h"
#include "VekSharedNames.h"

VEK_DEFINE_CLASS(VekUseEdgeIsolateExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ProjectedGeometryMox, "VekDrafting")

HRESULT VekUseEdgeIsolateExt::Isolate(const VekListValVekBaseUnknown_var&) {
    VekISketchElement_var element(GetOwner());
    VekISketch_var sketch;
    const HRESULT found = element ? element->GetSketch(IID_VekISketch, VekOut(sketch)) : E_NOINTERFACE;
    VEK_ENSURE(SUCCEEDED(found) && sketch, "The use-edge is in no sketch", E_FAIL);
    VekListValVekBaseUnknown_var isolated;
    isolated.Append(VekBaseUnknown_var(GetOwner()));
    // The set itself is already in the list and its elements join it. An owner that is no geometry
    // set is isolated alone.
    if (VekI2DImportedGeometrySet_var set(GetOwner()); set) (void)set->ListImportedGeometries(isolated);
    return sketch->Isolate(isolated);
}
