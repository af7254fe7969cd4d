#include "VekI2DImportedGeometrySetExt.h"

#include "VekIDescendants.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DImportedGeometrySetExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::ProjectedGeometryMox, "VekSketcher")

HRESULT VekI2DImportedGeometrySetExt::ListImportedGeometries(VekListValVekBaseUnknown_var& elements) {
    VekIDescendants_var children(GetOwner());
    if (!children) return E_UNEXPECTED;
    VekListValVekISpecObject_var found;
    const HRESULT rc = children->GetDirectChildren("VekI2DImportedGeometry", found);
    if (FAILED(rc)) return rc;
    for (int i = 1; i <= found.Size(); ++i) elements.Append(VekBaseUnknown_var(found[i]->GetImpl()));
    return S_OK;
}

HRESULT VekI2DImportedGeometrySetExt::GetImported3DElement(VekBaseUnknown_var& element) {
    element = VekSpecAttrByName::GetLink(GetOwner(), "Imported3DElem");
    return element ? S_OK : S_FALSE;
}
