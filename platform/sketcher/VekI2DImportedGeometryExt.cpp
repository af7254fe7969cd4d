#include "VekI2DImportedGeometryExt.h"

#include "VekFeature.h"
#include "VekI2DImportedGeometrySet.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DImportedGeometryExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::Imported3DArc, "VekSketcher")

namespace {
constexpr const char* Imported3DAttr = "Imported3DElem";
}

HRESULT VekI2DImportedGeometryExt::GetImported3DElement(VekBaseUnknown_var& element) {
    element = VekSpecAttrByName::GetLink(GetOwner(), Imported3DAttr);
    return element ? S_OK : S_FALSE;
}

HRESULT VekI2DImportedGeometryExt::GetImportSet(VekBaseUnknown_var& set) {
    set = nullptr;
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    if (f == nullptr || f->GetFather() == nullptr) return S_FALSE;
    VekI2DImportedGeometrySet_var father(static_cast<VekBaseObject*>(f->GetFather()));
    if (!father) return S_FALSE;
    set = VekBaseUnknown_var(father->GetImpl());
    return S_OK;
}

bool VekI2DImportedGeometryExt::IsIsolated() { return !VekSpecAttrByName::IsValuated(GetOwner(), Imported3DAttr); }
