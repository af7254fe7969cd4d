#include "VekEMoxSubsetExportedGeomSet.h"

#include "VekIMoxProfileGeoms.h"
#include "VekLayoutClass.h"
#include "VekMoxProfileListToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetExportedGeomSet, VekMetaClass::KindStatelessExtension,
                        VekI2DExportedGeometrySet::MetaObject(), VekTypeName::SubsetMox)

HRESULT VekEMoxSubsetExportedGeomSet::GetExportedGeometries(VekListValVekBaseUnknown_var& geometries) {
    geometries.RemoveAll();
    VekIMoxProfileGeoms_var geoms(GetOwner());
    if (!geoms) return E_FAIL;
    VekListValVekBaseUnknown_var inputs;
    HRESULT rc = geoms->GetInputGeoms(inputs);
    if (FAILED(rc)) return rc;
    VekListValVekBaseUnknown_var outputs;
    rc = geoms->GetOutputGeoms(outputs);
    if (FAILED(rc)) return rc;
    geometries.Append(inputs);
    geometries.Append(outputs);
    VekMoxProfileListToolbox::RemoveDuplicates(geometries);
    return S_OK;
}
